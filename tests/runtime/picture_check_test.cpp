// The art check of the pictures: what the SVG loader cannot draw is refused, naming what, and a
// library's pictures are checked against their files and their looks.
#include "runtime/picture_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/temp_folder.h"

namespace {

// Wraps a body in an svg root, so that a case spells out only the part it tests. The default root
// gives a viewBox of 100 by 50 with matching width and height; the passing cases rely on it, since
// their size is compared with exactly those numbers. Cases about the root itself pass their own
// attributes instead.
std::string svg(const std::string& body, const std::string& root = R"(viewBox="0 0 100 50" width="100" height="50")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + body + "</svg>";
}

TEST(PictureCheck, RefusesWhatTheLoaderCannotDrawAndSaysWhat) {
    // The fault is a part of the expected message, not the whole of it, so the wording around it
    // can change without breaking a case.
    struct Case {
        const char* what;
        std::string text;
        const char* fault;  // "" for a file that passes
    };
    // The tail of a linear gradient whose opening tag stands in the case itself. The first case
    // opens it with userSpaceOnUse and passes, the bounding-box case opens it without
    // gradientUnits and is refused, so the opening tag decides the outcome.
    const std::string grad = R"(<stop offset="0" stop-color="#fff"/></linearGradient>)";
    const Case cases[] = {
        {"shapes, groups and user-space gradients",
         svg(R"S(<defs><linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="50">)S" + grad +
             R"S(</defs><g transform="translate(2 3)"><path d="M0 0L10 10" stroke="#1e1a18" stroke-linejoin="round"/>)S"
             R"S(<rect x="1" y="1" width="5" height="5" rx="2" fill="url(#a)"/><circle cx="5" cy="5" r="2"/>)S"
             R"S(<ellipse cx="5" cy="5" rx="2" ry="1" opacity="0.3"/><line x1="0" y1="0" x2="3" y2="3"/>)S"
             R"S(<polyline points="0,0 1,1"/><polygon points="0,0 1,1 2,0"/></g>)S"),
         ""},
        {"a header and a comment", R"(<?xml version="1.0"?><!-- drawn by hand -->)" + svg("<rect width=\"4\" height=\"4\"/>"), ""},
        {"text", svg("<text x=\"1\" y=\"9\">Play</text>"), "<text>"},
        {"tspan in a group", svg("<g><tspan>7</tspan></g>"), "<tspan>"},
        {"filter", svg("<defs><filter id=\"f\"/></defs>"), "<filter>"},
        {"mask", svg("<mask id=\"m\"/>"), "<mask>"},
        {"clipPath", svg("<clipPath id=\"c\"/>"), "<clipPath>"},
        {"pattern", svg("<pattern id=\"p\"/>"), "<pattern>"},
        {"image", svg("<image href=\"a.png\"/>"), "<image>"},
        {"use", svg("<use href=\"#a\"/>"), "<use>"},
        {"symbol", svg("<symbol id=\"s\"/>"), "<symbol>"},
        {"style element", svg("<style>rect{fill:red}</style>"), "<style>"},
        {"foreignObject", svg("<foreignObject/>"), "<foreignObject>"},
        {"class attribute", svg("<rect class=\"wall\" width=\"4\" height=\"4\"/>"), "class="},
        {"style attribute", svg("<rect style=\"fill:red\" width=\"4\" height=\"4\"/>"), "style="},
        {"filter attribute", svg("<g filter=\"url(#f)\"/>"), "filter="},
        {"mask attribute", svg("<g mask=\"url(#m)\"/>"), "mask="},
        {"clip-path attribute", svg("<rect clip-path=\"url(#c)\"/>"), "clip-path="},
        {"gradient in bounding-box units", svg("<linearGradient id=\"a\" x2=\"1\">" + grad), "gradientUnits"},
        {"radial gradient in object units",
         svg("<radialGradient id=\"r\" gradientUnits=\"objectBoundingBox\"><stop offset=\"0\"/></radialGradient>"),
         "<radialGradient> without gradientUnits"},
        {"no viewBox", svg("", "width=\"100\" height=\"50\""), "viewBox"},
        {"a viewBox of three numbers", svg("", "viewBox=\"0 0 100\""), "viewBox"},
        {"a width not the viewBox's", svg("", "viewBox=\"0 0 100 50\" width=\"200\" height=\"50\""), "width"},
        {"a height in percent", svg("", "viewBox=\"0 0 100 50\" height=\"100%\""), "height"},
        {"not XML", "this is not a drawing", "not well-formed"},
        {"broken XML", "<svg viewBox=\"0 0 1 1\"><rect></svg>", "not well-formed"},
        {"another root", "<html/>", "<svg>"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        rt::SvgShape shape;
        const std::string fault = rt::svgFault(k.text, shape);
        // An empty string starts with its terminating zero, so this picks the cases that must
        // pass.
        if (!*k.fault) {
            EXPECT_EQ(fault, "");
            EXPECT_FLOAT_EQ(shape.width, 100);
            EXPECT_FLOAT_EQ(shape.height, 50);
        } else {
            // Printing the whole message on a failure shows what was refused instead of the
            // expected part.
            EXPECT_NE(fault.find(k.fault), std::string::npos) << fault;
        }
    }
}

// The folders are made first because an ofstream creates none. The stream is a temporary, closed
// at the end of its statement, so the text is on disk before the library or the check reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A library and its pictures' folder: one line for each fault, naming the file.
TEST(PictureCheck, ALibrarysPicturesAreCheckedAgainstTheirFilesAndLooks) {
    TempFolder temp("escape-pictures");
    // The two folders stand side by side. Only the art folder is handed to the library and no
    // picture path to the check, so the name and place of the svg folder matter.
    const auto art = temp.path() / "art", pics = temp.path() / "svg";
    // Each clip stands for one outcome. Good and its lamp match their pictures, Near is within the
    // tolerance and Off beyond it, Lost names a picture with no file, Tall differs plainly in
    // height, and Texty names its picture in the second look, so looks after the first must be
    // checked too.
    write(art / "a.json", R"({"clips": [
      {"class": "Good", "size": [100, 50], "looks": [{"picture": "room/good"}],
       "children": [{"name": "lamp", "shape": {"picture": "room/lamp"}, "width": 20, "height": 20}]},
      {"class": "Near", "size": [101, 50], "looks": [{"picture": "room/good"}]},
      {"class": "Off", "size": [100, 52], "looks": [{"picture": "room/good"}]},
      {"class": "Lost", "size": [100, 50], "looks": [{"picture": "room/lost"}]},
      {"class": "Tall", "size": [100, 80], "looks": [{"picture": "room/squat"}]},
      {"class": "Texty", "size": [100, 50], "looks": [{"caption": "x"}, {"picture": "room/texty"}]}
    ]})");
    write(pics / "room" / "good.svg", svg("<rect width=\"10\" height=\"10\"/>"));
    // Named only by a child's shape, which must count as a use, or this file would be reported as
    // a spare. It has a viewBox alone, so width and height may be left out.
    write(pics / "room" / "lamp.svg", svg("", R"(viewBox="0 0 20 20")"));
    write(pics / "room" / "squat.svg", svg(""));
    write(pics / "room" / "texty.svg", svg("<text>x</text>"));
    write(pics / "room" / "spare.svg", svg(""));
    write(pics / "notes.txt", "not a picture, not looked at");
    rt::ClipLibrary lib;
    lib.loadDirectory(art);
    const std::vector<std::string> faults = rt::pictureFaults(lib);
    // The five are Lost, Tall, Off, Texty and the spare file. The exact count is what shows that
    // Good, Near, the lamp and the text file raise nothing.
    ASSERT_EQ(faults.size(), 5u) << ::testing::PrintToString(faults);
    // True when one single fault line holds all the parts, in whatever order; parts scattered over
    // several lines do not count. The order of the faults is left open as well.
    auto has = [&](std::initializer_list<const char*> parts) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return std::all_of(parts.begin(), parts.end(), [&](const char* p) { return f.find(p) != std::string::npos; });
        });
    };
    EXPECT_TRUE(has({"a.json", "clip 'Lost'", "picture 'room/lost'", "room/lost.svg"}));
    EXPECT_TRUE(has({"room/squat.svg", "100 x 50", "100 x 80", "clip 'Tall'"}));
    EXPECT_TRUE(has({"room/good.svg", "100 x 50", "100 x 52", "clip 'Off'"}));  // 4 % off; 'Near' is 1 %
    EXPECT_TRUE(has({"room/texty.svg", "<text>"}));
    EXPECT_TRUE(has({"room/spare.svg", "no look names it"}));
}

}  // namespace

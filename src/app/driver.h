#pragma once
// The driver: plain-text scripts of player actions run against the real game.
#include <istream>
#include <string>
#include <vector>

#include "app/game.h"

struct DriverResult {
    bool ok = true;
    bool ended = false;   // a line ended the application (the exit dialog's button): the run stopped there
    int line = 0;         // the failing line, or else the line that ended the application
    std::string message;  // "line N: ..." when it failed
};

class Driver {
public:
    Driver(Game& game, std::string fontFile) : game_(game), font_(std::move(fontFile)) {}
    // Runs the whole script; stops at the first line that fails. Once a line has ended the
    // application, any further action is a failure of its line.
    DriverResult run(std::istream& script);
    // Runs one line (a comment or a blank line does nothing); returns "" or what went wrong.
    std::string runLine(const std::string& line);
    // The application has ended (the game asked the device to exit).
    bool ended() const;
    // Where a tap on the object at `path` lands (its centre on the stage); "" or what is wrong.
    std::string placeOf(const std::string& path, rt::Point& out, bool mustBeVisible);
    // The object's box on the stage; "" or what is wrong.
    std::string boundsOf(const std::string& path, rt::Rect& out, bool mustBeVisible);

private:
    using Words = std::vector<std::string>;
    // A command of the script language: the line's words (the command first) and the line itself;
    // returns "" or what went wrong.
    using Command = std::string (Driver::*)(const Words& w, const std::string& line);
    std::string wait(const Words& w, const std::string& line);
    std::string idle(const Words& w, const std::string& line);
    std::string press(const Words& w, const std::string& line);
    std::string drag(const Words& w, const std::string& line);
    std::string key(const Words& w, const std::string& line);
    std::string lifecycle(const Words& w, const std::string& line);
    std::string network(const Words& w, const std::string& line);
    std::string interfaces(const Words& w, const std::string& line);
    std::string ads(const Words& w, const std::string& line);
    std::string relaunch(const Words& w, const std::string& line);
    std::string screenshot(const Words& w, const std::string& line);
    std::string expect(const Words& w, const std::string& line);
    std::string set(const Words& w, const std::string& line);
    // A dotted path from the main timeline, or from the stage when it starts with "stage.".
    rt::DisplayObject* find(const std::string& path);
    Game& game_;
    std::string font_;
    int endedAt_ = 0;  // the script line that ended the application
    size_t openedSeen_ = 0;  // web addresses opened before the last `expect opened`
};

// "true", "7", "0.5", "61,50": a value as the driver and the state dump write it.
std::string valueText(const rt::Value& v);
// Reads `text` as a value of the same type as `like`; false when it does not parse.
bool parseLike(const rt::Value& like, const std::string& text, rt::Value& out);

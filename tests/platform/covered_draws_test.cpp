// The renderer leaves out what an opaque draw above wholly covers; the picture must not change.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "../app/game_fixture.h"
#include "../app/script_steps.h"
#include "platform/renderer.h"

namespace {

// A software renderer into a surface of its own, with the stage's renderer kept warm across screens.
struct Drawing {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<platform::StageRenderer> stage;
    Drawing(int w, int h, bool skipCovered)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, platform::kSurfaceFormat)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          stage(std::make_unique<platform::StageRenderer>(renderer, ESCAPE_FONT_FILE)) {
        stage->setSkipCovered(skipCovered);
    }
    ~Drawing() {
        stage.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw(rt::Runtime& rt) {
        stage->draw(rt, surface->w, surface->h);
        SDL_RenderFlush(renderer);
    }
    // The first pixel that differs from the other's, as "x, y"; empty when they are the same.
    std::string firstDifference(const Drawing& other) const {
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
            const auto* b = static_cast<const uint32_t*>(other.surface->pixels) + y * other.surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x)
                if (a[x] != b[x]) return std::to_string(x) + ", " + std::to_string(y);
        }
        return "";
    }
};

// Every screen of the walkthrough, from the title's snow over its pictures through the rooms, the
// bar, the close-ups over a room and the puzzles to the end screen, drawn with every draw and with the
// covered ones left out: the same pixels, at the stage's size and stretched to a window's.
TEST_F(GameTest, LeavingOutCoveredDrawsKeepsEveryScreenOfTheWalkthroughTheSame) {
    const auto steps = scriptSteps(std::string(ESCAPE_TEST_DIR) + "/scenarios/walkthrough.txt");
    ASSERT_GT(steps.size(), 60u);
    launch();
    struct Size {
        Drawing skipping, full;
    };
    Size sizes[] = {{{800, 480, true}, {800, 480, false}}, {{1280, 768, true}, {1280, 768, false}}};
    uint64_t leftOut = 0, most = 0;
    auto compare = [&](const std::string& when) {
        for (Size& s : sizes) {
            s.skipping.draw(game->runtime());
            s.full.draw(game->runtime());
            EXPECT_EQ(s.full.stage->lastCoveredDraws(), 0u);
            const std::string at = s.skipping.firstDifference(s.full);
            EXPECT_TRUE(at.empty()) << when << " at " << s.full.surface->w << " x " << s.full.surface->h
                                    << ": pixel " << at << " differs";
            leftOut += s.skipping.stage->lastCoveredDraws();
            most = std::max(most, s.skipping.stage->lastCoveredDraws());
        }
    };
    compare("the splash");
    for (size_t k = 0; k < steps.size() && !HasFailure(); ++k) {
        play(steps[k]);
        compare("after step " + std::to_string(k) + ", " + steps[k].substr(0, steps[k].find('\n')));
    }
    EXPECT_EQ(shell().root().currentLabel(), "finalpages");
    // The skip was put to the test: a close-up hides the draws of the room behind it (its picture and
    // its things, one picture each: 11 in the busiest).
    EXPECT_GT(most, 8u);
    EXPECT_GT(leftOut, 1000u);
}

}  // namespace

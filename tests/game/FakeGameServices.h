/*
 * Answers the game's platform calls from memory: one handler reports availability and counts the
 * question, two others append a text and a number to their own lists. A test registers them, lets
 * the game run and reads the lists. The handlers keep pointers into this object, so it must
 * neither move nor die while they can still be called.
 */
#pragma once
// The game services at the platform boundary, as the app's platform side would answer: whether they are
// there, and what was asked and posted.
#include "Game/app/PlatformClasses.h"
#include "engine/platform/PlatformRegistry.h"

#include <string>
#include <utility>
#include <vector>

namespace gametest {

struct FakeServices {
    bool available = false;
    int queries = 0;
    std::vector<std::pair<std::string, int>> scores, achievements;

    void Register() {
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesIsAvailable", "()Z",
                                                 [this](const engine::PlatformArgs&) {
                                                     ++queries;
                                                     return engine::PlatformValue(available);
                                                 });
        // Makes both recording handlers. The list is captured by reference and is a member, so it
        // outlives this function; the arguments must hold a string, then an int, or std::get
        // throws.
        auto record = [](std::vector<std::pair<std::string, int>>& into) {
            return [&into](const engine::PlatformArgs& a) {
                into.emplace_back(std::get<std::string>(a[0]), std::get<int>(a[1]));
                return engine::PlatformValue();
            };
        };
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesSubmitScore",
                                                 "(Ljava/lang/String;I)V", record(scores));
        engine::PlatformRegistry::registerMethod(kAppClassName, "gameServicesUpdateAchievement",
                                                 "(Ljava/lang/String;I)V", record(achievements));
    }
    // Forgets the record only: availability and the registered handlers stay as they are.
    void Clear() {
        queries = 0;
        scores.clear();
        achievements.clear();
    }
};

} // namespace gametest

#pragma once
// Shared by the engine tests: a fixture that leaves the director clean, and a node that logs what the
// engine does to it.
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

using Log = std::vector<std::string>;

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { director.end(); }

    // A fresh scene that is running (entered) after one frame.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        director.step(0);
        return scene;
    }

    engine::Director& director = engine::Director::instance();
    Log log; // outlives the nodes: `end` in TearDown still makes them log their exit
};

// Writes "<name>.<event>" into a log for update, enter, exit and draw; runs `onUpdate` in its update.
class LogNode : public engine::Node {
public:
    static LogNode* create(std::string name, Log* log) {
        auto* node = engine::createAutoreleased<LogNode>();
        node->name = std::move(name);
        node->log = log;
        return node;
    }
    void update(float) override {
        ++updates;
        write("update");
        if (onUpdate) onUpdate();
    }
    void onEnter() override {
        write("enter");
        Node::onEnter();
    }
    void onExit() override {
        write("exit");
        Node::onExit();
    }
    void draw(engine::DrawList& list) override {
        drawnWith = list.currentTransform();
        write("draw");
    }

    std::string name;
    Log* log = nullptr;
    int updates = 0;
    engine::AffineTransform drawnWith;
    std::function<void()> onUpdate;

private:
    void write(const char* event) {
        if (log) log->push_back(name + "." + event);
    }
};

// Counts live instances, to show what gets freed.
struct Counted : engine::Ref {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};

} // namespace enginetest

// The goals that test themselves: each tests once when the banner has slid in, and again on its own messages.
#pragma once

#include "data/enums/HeroEnums.h"
#include "tutorial/guide/BaseGuideState.h"

struct FactoryLineData;

// The bought lines' power above the goal's value.
class GuideStatePower final : public BaseGuideState {
public:
    void OnEvent(EventMessage& message) override;
    void OnShowComplete() override;

private:
    void Test();
};

// The best stage at least the value; its text names only the stage.
class GuideStateStage final : public BaseGuideState {
public:
    void OnEvent(EventMessage& message) override;
    void OnShow() override;
    void OnShowComplete() override;

private:
    void Test();
};

class GuideStateUserLevel final : public BaseGuideState {
public:
    void OnEvent(EventMessage& message) override;
    void OnShowComplete() override;

private:
    void Test();
};

// Met when the vacation's popups close.
class GuideStateVacation final : public BaseGuideState {
public:
    void OnEvent(EventMessage& message) override;
};

// A line of one class bought, or brought to a level. The archer's purchase also points the player down to its line
// while that lies low on the screen.
class GuideStateFactoryLine final : public BaseGuideState {
public:
    static constexpr std::string_view kFingerTag = "GuideFactoryLineFinger";

    explicit GuideStateFactoryLine(eClassType classType) : ClassType(classType) {}

    void OnEvent(EventMessage& message) override;
    void OnShowComplete() override;
    void OnComplete() override;
    void Cancel() override;

    eClassType ClassType;

private:
    void Test(const FactoryLineData* line);
    static void StopScrollHint();
};

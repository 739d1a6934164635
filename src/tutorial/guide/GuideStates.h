// The goals that test themselves: each tests once when the banner has slid in, and again on its own messages.
#pragma once

#include "core/bus/eMessage.h"
#include "data/enums/HeroEnums.h"
#include "tutorial/guide/BaseGuideState.h"

struct FactoryLineData;

// A goal met by a count of the player's reaching a threshold, tested again whenever one message comes.
class GuideStateThreshold : public BaseGuideState {
public:
    explicit GuideStateThreshold(eMessage retest) : retest(retest) {}

    void OnEvent(EventMessage& message) override;
    void OnShowComplete() override { Test(); }

protected:
    virtual bool IsMet() const = 0;

private:
    void Test();

    eMessage retest;
};

// The bought lines' power above the goal's value.
class GuideStatePower final : public GuideStateThreshold {
public:
    GuideStatePower() : GuideStateThreshold(eMessage::OnFactoryLineLevelUp) {}

protected:
    bool IsMet() const override;
};

// The best stage at least the value; its text names only the stage.
class GuideStateStage final : public GuideStateThreshold {
public:
    GuideStateStage() : GuideStateThreshold(eMessage::OnNextStage) {}

    std::string Text() const override;

protected:
    bool IsMet() const override;
};

class GuideStateUserLevel final : public GuideStateThreshold {
public:
    GuideStateUserLevel() : GuideStateThreshold(eMessage::OnUserLevelUp) {}

protected:
    bool IsMet() const override;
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

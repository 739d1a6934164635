// The goal now showing on the banner: it shows its text and reward, tests itself when the banner has slid in and
// again on its messages, and pays once when met. A goal type without a test of its own never completes by itself.
#pragma once

#include <string>

#include "data/tables/records/ProgressTables.h"

class EventMessage;

class BaseGuideState {
public:
    virtual ~BaseGuideState() = default;

    virtual void OnEnter();
    virtual void OnEvent(EventMessage& message);
    virtual void OnShow();
    // The banner's text in the language now chosen.
    virtual std::string Text() const;
    virtual void OnShowComplete() {}
    // Pays the jewels and moves the chain on in one save, then stamps the banner. Acts once, however often the goal
    // is found met.
    virtual void OnComplete();
    // Hides the banner without reward.
    virtual void Cancel();

    const ::TableGuideData& Row() const { return TableGuideData; }

protected:
    // The banner's text from the row's format.
    void ShowText(const std::string& text);

    // The row of the current goal, a copy so that a table reload cannot pull it away.
    ::TableGuideData TableGuideData;

private:
    bool isComplete = false;
};

// The factory half of a battlefield: its lines by key, and the turbo and booster messages that every mode shares.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

class EventMessage;
class FactoryLine;
struct FactoryLineData;

class BaseStageFactory : public Component {
public:
    virtual void OnStart() {}
    virtual void OnEnter() {}
    // Returns every line to the pool.
    virtual void OnClear();
    virtual void OnLeave() {}
    virtual void OnRenewal() {}
    virtual void OnEvent(EventMessage& message);

    template <class Action>
    void ForFactoryLine(Action action) const {
        for (const auto& [key, line] : FactoryLineDict) action(*line);
    }
    // Null when that line is not on the stage.
    FactoryLine* FindFactoryLine(std::string_view key) const;

protected:
    // Finds or makes the line of that record, and enters it with its top at that height; null when none is left.
    FactoryLine* PlaceFactoryLine(const std::shared_ptr<FactoryLineData>& data, float y);

    OrderedMap<std::string, Ref<FactoryLine>> FactoryLineDict;

private:
    static FactoryLine* CreateFactoryLine();
    // Every place's lines come from one pool, and a clear of another place may take them all back (the colosseum's
    // empties the battle's pools after the time away has been counted, which can renew this factory's lines). A line
    // taken back no longer runs, so it is cleared and forgotten, and the next placing makes the line anew.
    void ForgetLinesTakenBack();
    void OnRenewalFactory(std::string_view key) const;
    void OnStartProductBooster() const;
};

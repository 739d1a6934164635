#include "flow/services/local/LocalAdNetwork.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "flow/services/local/ServiceFaults.h"

namespace {

class StandInVideo final : public Component {
public:
    std::function<void(eAdEvent)> report = [](eAdEvent) {};

private:
    static constexpr float kSeconds = 3;

    void Bind(Binder& bind) override {
        bind.Field("Progress", Progress);
        bind.Action("Close", &StandInVideo::Close);
    }

    void Update() override {
        played += Time::kStep;
        Progress->SetValue(played / kSeconds);
        if (played < kSeconds) return;
        // Reported before Close raises Hidden, so CorEnd finds the reward already there. The
        // player's own early close skips this line.
        report(eAdEvent::RewardReceived);
        Close();
    }

    void Close() {
        GetNode()->Destroy();
        report(eAdEvent::Hidden);
    }

    Ref<Slider> Progress;
    float played = 0;
};

}  // namespace

REGISTER_COMPONENT(StandInVideo);

void LocalAdNetwork::Load(std::string_view) {
    isLoaded = !ServiceFaults::Has(eServiceFault::VideoNeverReady);
    onEvent(isLoaded ? eAdEvent::Loaded : eAdEvent::LoadFailed);
}

bool LocalAdNetwork::IsReady(std::string_view) const {
    // The fault is checked again here, so it also hides a video that was loaded before it was set.
    return isLoaded && !ServiceFaults::Has(eServiceFault::VideoNeverReady);
}

void LocalAdNetwork::Show(std::string_view) {
    // Even a failed show uses up the loaded video, so another Load must come first.
    const bool canShow = std::exchange(isLoaded, false) && !ServiceFaults::Has(eServiceFault::VideoFails);
    Node* panel = canShow ? Templates::Current().Instantiate("StandInVideo") : nullptr;
    if (!panel) return onEvent(eAdEvent::FailedToDisplay);
    panel->GetComponent<StandInVideo>()->report = [this](eAdEvent event) { onEvent(event); };
    onEvent(eAdEvent::Displayed);
}

#include "factory/widgets/UIFactoryLineTurbo.h"

#include <array>

#include "TableKeys/Define.h"
#include "core/RoutineUtil.h"
#include "core/Util.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "core/pools/TweenObjectPool.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/BaseEffect.h"

REGISTER_COMPONENT(UIFactoryLineTurbo);

namespace {

// The share of the gauge, at either end, in which its handle is hidden.
constexpr float kHandleMargin = 0.02f;

float TouchSeconds() {
    return DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_TOUCH_SPEEDTIME);
}

bool IsInWorld() {
    return DataManager::GameData().CurrentGameState == eGameState::World;
}

int WholeSeconds(float seconds) {
    return std::max(SaturateCast<int>(seconds), 0);
}

// "H:MM:SS", as Format("{0:#0}:{1:00}:{2:00}") writes it, for a count that is not negative. Written out by hand: every
// line's clock changes each second, and the general format costs fifty times as much.
std::string ClockText(int whole) {
    const auto twoDigits = [](int value) {
        return std::array{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    };
    const auto minutes = twoDigits(whole / 60 % 60);
    const auto seconds = twoDigits(whole % 60);
    const char rest[] = {':', minutes[0], minutes[1], ':', seconds[0], seconds[1]};
    return std::to_string(whole / 3600).append(rest, sizeof rest);
}

}  // namespace

void UIFactoryLineTurbo::Bind(Binder& bind) {
    bind.Field("SliderNormal", SliderNormal);
    bind.Field("Handle", GoNormalSliderHandle);
    bind.Field("SliderTurbo", SliderTurbo);
    bind.Field("Stripes", RawImageTurboSlider);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("OffsetTurboEffect", OffsetTurboEffect);
}

void UIFactoryLineTurbo::OnEnter(std::shared_ptr<FactoryLineData> data) {
    FactoryData = std::move(data);
    OnRenewal();
    if (FactoryDataExtensions::IsTurbo(*FactoryData)) {
        OnTurbo();
    } else {
        OnClear();
    }
}

void UIFactoryLineTurbo::OnRenewal() {
    const bool isTurbo = IsShownInTurbo();
    SliderNormal->SetActive(!isTurbo);
    SliderTurbo->SetActive(isTurbo);
    if (isTurbo) return;
    GoNormalSliderHandle->SetActive(Util::IsInner(SliderNormal->Value(), kHandleMargin, 1 - kHandleMargin));
    SliderNormal->SetValue(FactoryData->turboGauge);
}

void UIFactoryLineTurbo::OnClear() {
    gaugeHangle.Kill();
    TimerManager::Instance()->StopTimer(std::exchange(timerTurboKey, {}));
    HideTurboEffect();
}

void UIFactoryLineTurbo::SetCooltimeActive(bool isShown) {
    TextCoolTime->SetActive(isShown);
}

// --- Taps ---

void UIFactoryLineTurbo::OnTouchEffect(Vec2 worldPosition) {
    auto* spanner = SpawnManager::EffectPool()->SpawnAt<BaseEffect>("EffectTurboSpanner", worldPosition, GetNode());
    if (spanner) spanner->Play([spanner] { SpawnManager::EffectPool()->Despawn(spanner->GetNode()); });
}

void UIFactoryLineTurbo::OnTouchSpeed() {
    if (FactoryData->turboSpeedRate <= 0) return;
    // The timer may outlast this widget's hold on the record.
    const auto slowDown = [self = Ref(this), data = FactoryData] {
        if (!FactoryDataExtensions::IsTurbo(*data)) {
            data->turboSpeedRate = 0;
            EventManager::Instance()->OnEvent(
                EventMessage::Create(eMessage::OnFactoryLineRenewal).SetString(data->Key));
        }
        if (self) self->OnRenewal();
    };
    TimerManager::Instance()
        ->SetTimerRuntime("FactoryLineTurboTouch_" + FactoryData->Key, 0, TouchSeconds())
        ->AddComplete(slowDown)
        ->OnBuild();

    // While the player is learning, the gauge waits.
    if (DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryPurchase) && FactoryData->turboGauge > 0) {
        gaugeHangle.Kill();
        gaugeHangle = Run(DrainGauge());
    }
    OnRenewal();
}

Routine UIFactoryLineTurbo::DrainGauge() {
    co_await Seconds(TouchSeconds());
    const float step = Time::DeltaTime() * DataManager::GetDefineValue(TableKeys::Define_FACOTRYTURBO_GAUGE_DECREASE);
    while (FactoryData->turboGauge > 0 && !FactoryDataExtensions::IsTurbo(*FactoryData)) {
        FactoryData->turboGauge -= step;
        OnRenewal();
        co_await NextFrame();
    }
    FactoryData->turboGauge = 0;
    OnRenewal();
}

// --- The turbo ---

void UIFactoryLineTurbo::OnTurbo() {
    OnClear();
    timerTurboKey = "FactoryLineTurbo_" + FactoryData->Key;
    shownSeconds = kNothingShown;
    FactoryData->turboSpeedRate = FactoryDataExtensions::GetTurboSpeed(*FactoryData);

    if (IsShownInTurbo()) {
        TweenObjectPool::Play(OffsetTurboEffect, [this] {
            return Tweens::Scale(OffsetTurboEffect, 1.1f, 0.3f)
                .SetEase(Ease::OutQuad)
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .SetLook();
        });
        effectTurbo = SpawnManager::EffectPool()->Spawn("EffectTurboArrowRight", GetNode());
    }
    EventManager::Instance()->OnEvent(eMessage::OnFactoryLineRenewalAbility);

    if (IsInWorld()) {
        const Ref self(this);
        const auto close = [self] {
            if (self) self->CloseFunc();
        };
        TimerManager::Instance()
            ->SetTimerRuntime(timerTurboKey, 0, FactoryDataExtensions::GetTurboCurTime(*FactoryData))
            ->AddEvent([self](double) {
                if (self) self->OnTurboTick();
            })
            ->AddClose([close] { RoutineUtil::WaitFrame(close); })
            ->OnBuild();
    }
    OnRenewal();
}

// Stripes that waited move in one step, which may leave them apart by rounding from where a move in every frame would.
void UIFactoryLineTurbo::MoveStripes(float seconds, int frames) {
    const float offset = RawImageTurboSlider->TileOffset().x - seconds * static_cast<float>(frames);
    RawImageTurboSlider->SetTileOffset({Repeat(offset, 1), 0});
}

void UIFactoryLineTurbo::OnTurboTick() {
    FactoryData->turboTime -= Time::DeltaTime();
    const float secondsLeft = FactoryDataExtensions::GetTurboCurTime(*FactoryData);
    // The clock shows whole seconds; it is written out only when they change, not fifty times a second.
    if (const int shown = WholeSeconds(secondsLeft); std::exchange(shownSeconds, shown) != shown) {
        TextCoolTime->SetText(ClockText(shown));
    }
    stripes.Step(GetLifeline(), *GetNode(), Time::DeltaTime());
    if (secondsLeft <= 0) TimerManager::Instance()->StopTimer(timerTurboKey);
}

// Follows every stop of the countdown, also one that only made way for the next.
void UIFactoryLineTurbo::CloseFunc() {
    const BoosterData& booster = DataManager::GameData().GetBoosterData(eBoosterType::Product);
    if (FactoryData->turboTime <= 0 && !BoosterDataExtensions::IsBooster(booster) && IsInWorld()) {
        HideTurboEffect();
        FactoryData->turboGauge = 0;
        FactoryData->turboSpeedRate = 0;
    }
    OnRenewal();
}

// A booster counts every line as in turbo, but a line for sale makes nothing to speed up.
bool UIFactoryLineTurbo::IsShownInTurbo() const {
    return FactoryDataExtensions::IsBuy(*FactoryData) && FactoryDataExtensions::IsTurbo(*FactoryData);
}

void UIFactoryLineTurbo::HideTurboEffect() {
    TweenObjectPool::Pause(OffsetTurboEffect);
    SpawnManager::EffectPool()->Despawn(std::exchange(effectTurbo, nullptr));
}

#include "battle/world/BattleFairyAtkBoosterEffect.h"

#include "core/pools/TweenObjectPool.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(BattleFairyAtkBoosterEffect);

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.4f;
constexpr int kSecondsPerMinute = 60;

const FairyBoosterData* AttackBoost() {
    return DataManager::GameData().GetFairyBoosterData(eFairyBoosterType::Atk);
}

// The last colour leads back to the first.
Color ColorAt(const std::vector<Color>& gradient, float position) {
    const float place = position * static_cast<float>(gradient.size());
    const auto index = SaturateCast<std::size_t>(place);
    return Lerp(gradient[index % gradient.size()], gradient[(index + 1) % gradient.size()], place - std::floor(place));
}

}  // namespace

void BattleFairyAtkBoosterEffect::Bind(Binder& bind) {
    bind.Field("SpriteFlags", SpriteFlags);
    bind.Field("SpriteAuras", SpriteAuras);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Value("gradient", Gradient);
    if (Gradient.empty()) bind.Fail("the gradient needs a colour");
}

void BattleFairyAtkBoosterEffect::OnEffect() {
    const FairyBoosterData* boost = AttackBoost();
    if (!boost || !FairyBoosterDataExtensions::IsBooster(*boost)) return OnEndEffect();

    for (Image* flag : SpriteFlags) {
        Node* node = flag->GetNode();
        TweenObjectPool::Play(node, [node] {
            return Tweens::Scale(node, kPulseScale, kPulseSeconds)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .SetLook();
        });
        flag->SetSprite(boost->rewardType == eFairyRewardType::Ads ? "ui_b35" : "ui_b34");
        flag->SetActive(true);
    }
    gradientPosition = 0;
    if (Timer* timer = TimerManager::Instance()->GetTimer(boost->Key)) {
        timer->AddEvent({this, &BattleFairyAtkBoosterEffect::OnTick})
            ->AddComplete({this, &BattleFairyAtkBoosterEffect::OnEndEffect});
    }
}

void BattleFairyAtkBoosterEffect::OnTick(double) {
    gradientPosition = Repeat(gradientPosition + Time::DeltaTime(), 1);
    for (Image* aura : SpriteAuras) aura->SetColor(ColorAt(Gradient, gradientPosition));

    const FairyBoosterData& boost = *AttackBoost();
    const int seconds = std::max(0, SaturateCast<int>(boost.duration - boost.curTime));
    const std::string timeLeft = Format("{0:#0}:{1:00}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    for (Text* label : TextCoolTime) label->SetText(timeLeft);
}

void BattleFairyAtkBoosterEffect::OnEndEffect() {
    for (Image* flag : SpriteFlags) {
        TweenObjectPool::Pause(flag->GetNode());
        flag->SetActive(false);
    }
}

void BattleFairyAtkBoosterEffect::OnClear() {
    if (const FairyBoosterData* boost = AttackBoost()) TimerManager::Instance()->StopTimer(boost->Key);
    OnEndEffect();
}

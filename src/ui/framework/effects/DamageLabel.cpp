#include "ui/framework/effects/DamageLabel.h"

#include <algorithm>

#include "core/pools/SpawnManager.h"
#include "data/state/ability/ElementalData.h"
#include "engine/Engine.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Templates.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/PoppedLook.h"

using namespace PopMotion;

namespace {

constexpr Color kCriticalTop = Color::Bytes(229, 30, 0);
constexpr Color kCriticalBottom = Color::Bytes(255, 192, 0);

constexpr std::string_view kLabelItem = "UITextLabel";

template <class T>
T* SpawnWhite(std::string_view item, Node* parent) {
    T* label = SpawnManager::UIPool()->Spawn<T>(item, parent);
    label->GetNode()->ResetPose();
    label->SetColor(Color::White());
    return label;
}

// The number's one tween: its looks are worked out from its age, and its end takes the label back to the pool.
Tween Age(const Object* target, const std::shared_ptr<PoppedLook>& look) {
    return Tweens::Age(target, kRiseSeconds, [look](double age) { look->ShowAt(age); })
        .SetLook()
        .OnStart([begun = look.get()] { begun->Begin(); })
        .OnComplete([ended = look.get()] { ended->End(); });
}

// The numbers popped while nothing drew, until someone draws the screen or reads it and so gives them their labels.
struct UnseenNumbers {
    std::vector<DamageLabel::Popped> records;
    // Past this many, those whose rise has ended are forgotten: in a long run nobody may look for minutes.
    std::size_t sweepAt = kFirstSweep;
    bool isOwed = false;

    static constexpr std::size_t kFirstSweep = 64;

    void Add(DamageLabel::Popped popped) {
        if (records.size() >= sweepAt) {
            std::erase_if(records, [](const DamageLabel::Popped& record) { return !record.tween.IsPlaying(); });
            sweepAt = std::max(kFirstSweep, records.size() * 2);
        }
        records.push_back(std::move(popped));
        if (std::exchange(isOwed, true)) return;
        Looks::OweSight([] { Engine::Current().Service<UnseenNumbers>().Show(); });
    }

    void Show() {
        isOwed = false;
        for (const DamageLabel::Popped& record : std::exchange(records, {})) {
            if (record.tween.IsPlaying()) record.look->Show(record.tween.Elapsed());
        }
        sweepAt = kFirstSweep;
    }
};

}  // namespace

namespace DamageLabel {

Text* SpawnPlain(Node* parent, std::string_view text) {
    Text* label = SpawnWhite<Text>(kLabelItem, parent);
    label->SetGradientEnabled(false);
    label->SetText(text);
    return label;
}

Text* Spawn(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical) {
    Text* label = SpawnPlain(parent, text);
    const ElementalData element(elementalKey);
    if (isCritical && element.GetElementalType() == eElemental::Normal) {
        label->SetGradient(kCriticalTop, kCriticalBottom);
    } else {
        label->SetGradient(element.GetDamageColor(), element.GetDamageColor());
    }
    label->SetGradientEnabled(true);
    return label;
}

Graphic* SpawnMiss(Node* parent) {
    return SpawnWhite<Graphic>("UIMissImage", parent);
}

Text* SpawnWord(Node* parent, std::string_view text) {
    Text* label = SpawnWhite<Text>("UITextLabelStr", parent);
    label->SetGradientEnabled(true);
    label->SetText(text);
    return label;
}

Popped Pop(Graphic* label, float scale, bool isCritical, float rise) {
    Node* node = label->GetNode();
    node->SetLocalScale(isCritical ? scale * kCriticalScale : scale);
    auto look = std::make_shared<PoppedLook>(*label, isCritical ? kCriticalPunch : kPunch, rise);
    // A look's end is always written at its moment, so the label still goes back to the pool when it did.
    return {Age(node, look), std::move(look)};
}

Popped PopUnseen(Text& standIn, std::string_view text, std::string_view elementalKey, bool isCritical,
                 Vec2 localPosition, float scale, float rise) {
    // Posed as a label spawned for it would be, so that it lays out and places as that label would.
    Node* standing = standIn.GetNode();
    standing->ResetPose();
    standing->SetLocalPosition(localPosition);
    standing->SetLocalScale(isCritical ? scale * kCriticalScale : scale);
    standIn.SetText(text);
    PoppedLook::Record record{Ref(standing->Parent()),   std::string(text),
                              std::string(elementalKey), isCritical,
                              standing->LocalPosition(), standing->AnchoredPosition(),
                              standing->LocalScale().y};
    auto look = std::make_shared<PoppedLook>(std::move(record), isCritical ? kCriticalPunch : kPunch, rise);
    // It dies with its parent, as its label would.
    Popped popped{Age(standing->Parent(), look), std::move(look)};
    Engine::Current().Service<UnseenNumbers>().Add(popped);
    return popped;
}

void MoveUnseen(const Popped& popped, const Node& placed) {
    popped.look->MoveTo(placed);
}

void MakeWay(const Popped& popped, float seconds, Ease ease) {
    popped.look->MakeWay(popped.tween.Elapsed(), seconds, ease);
}

Text* StandIn(Node* parent) {
    Node* standing = Templates::Current().InstantiateInactive(kLabelItem, parent);
    return standing ? standing->GetComponent<Text>() : nullptr;
}

void Float(Graphic* label, float rise, float seconds) {
    Node* node = label->GetNode();
    Tweens::Fade(label, 0, kFadeSeconds).SetEase(kFadeEase).SetLook();
    // A look's end is always written at its moment, so the label still goes back to the pool when it did.
    Tweens::LocalMoveY(node, rise, seconds).SetRelative().SetEase(kRiseEase).SetLook().OnComplete([node] {
        SpawnManager::UIPool()->Despawn(node);
    });
}

float RiseAt(double seconds) {
    return Evaluate(kRiseEase, static_cast<float>(std::clamp(seconds / kRiseSeconds, 0.0, 1.0)));
}

float GrowthAt(double seconds, float restScale, bool isCritical) {
    const auto t = static_cast<float>(std::clamp(seconds / kPunchSeconds, 0.0, 1.0));
    const float share = Tweens::PunchShare(Evaluate(kPunchEase, t), kPunchSeconds, kPunchVibrato);
    return (restScale + (isCritical ? kCriticalPunch : kPunch) * share) / restScale;
}

float AlphaAt(double seconds) {
    return 1 - Evaluate(kFadeEase, static_cast<float>(std::clamp(seconds / kFadeSeconds, 0.0, 1.0)));
}

}  // namespace DamageLabel

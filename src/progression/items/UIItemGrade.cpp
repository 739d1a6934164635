/*
 * Shows a grade as stars, at once through Show or in turn through PlayGradeEffect. SetGrade just
 * stores the grade, and the row follows with the next Show. Missing stars are cloned from the
 * first one and kept hidden for later use.
 */
#include "progression/items/UIItemGrade.h"

#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/widgets/UIStar.h"

REGISTER_COMPONENT(UIItemGrade);

namespace {
constexpr std::string_view kStarTag = "Star";
constexpr float kStarSeconds = 0.2f;
}  // namespace

std::string UIItemGrade::ColoredName(eGradeType grade) {
    return ItemDataExtensions::SetTextColorHex(grade, LocalizeManager::Localize(grade));
}

UIItemGrade* UIItemGrade::SetGrade(eGradeType grade) {
    GradeType = grade;
    return this;
}

UIItemGrade* UIItemGrade::Show() {
    // Also stops a running reveal, which would otherwise go on switching on stars in the new row.
    HideAllGrade();
    const Node* pattern = uiStarList.front()->GetNode();
    while (std::ssize(uiStarList) < StarCount()) {
        uiStarList.emplace_back(pattern->Clone(pattern->Parent())->GetComponent<UIStar>());
    }
    for (int i = 0; i < StarCount(); ++i) uiStarList[i]->SetActive(true);
    if (gradeText) gradeText->SetText(ColoredName(GradeType));
    return this;
}

void UIItemGrade::HideAllGrade() {
    KillRoutines(kStarTag);
    for (UIStar* star : uiStarList) star->SetActive(false);
}

void UIItemGrade::PlayGradeEffect() {
    // Show creates the missing stars and sets the name; hiding them again lets Reveal start from
    // an empty row.
    Show()->HideAllGrade();
    Run(Reveal(), kStarTag);
}

void UIItemGrade::Bind(Binder& bind) {
    bind.Optional("gradeText", gradeText);
    bind.Field("Stars", uiStarList);
    if (uiStarList.empty()) bind.Fail("'Stars' needs a star as the pattern");
}

int UIItemGrade::StarCount() const {
    // The grade's number is its star count, but grades above Myth get no more stars than Myth.
    return static_cast<int>(std::min(GradeType, eGradeType::Myth));
}

Routine UIItemGrade::Reveal() {
    // Three stars land at about 0, 0.2 and 0.4 seconds.
    for (int i = 0; i < StarCount(); ++i) {
        uiStarList[i]->SetActive(true);
        uiStarList[i]->PlayStar();
        co_await Seconds(kStarSeconds);
    }
}

// The balance test's controls: the option lists, and reading and writing a side's settings.
#include "debug/BalanceTest.h"

#include "core/RoutineUtil.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/base/Xml.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/StartUp.h"

REGISTER_COMPONENT(BalanceTest);

namespace {

// Classes and grades are numbered from 1 to these counts, while dropdown indices run from 0 to 7.
constexpr int kClassCount = 8;
constexpr int kGradeCount = 8;
// The controls change once they are drawn, and only then may they set the side again.
constexpr int kFramesUntilSet = 2;

// Text that does not parse as a whole number, such as an empty field, counts as level 0.
int ReadLevel(const InputField& field) {
    int level = 0;
    return ParseValue(field.GetText(), level) ? level : 0;
}

// An item without a table row is listed by its key instead of being skipped, so option i still
// stands for item i.
std::vector<std::string> ItemNames(const RecordList<ItemData>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        const TableItemData* row = DataManager::GetTableItemData(item->Key);
        names.push_back(row ? LocalizeManager::Localize(row->nameKey) : item->Key);
    }
    return names;
}

}  // namespace

void BalanceTest::Bind(Binder& bind) {
    bind.Field("BattleField", BattleField);
    bind.Field("DamageTexts", DamageTexts);
    bind.Field("HeroDropDown", HeroDropDown);
    bind.Field("HeroSkinDropDown", HeroSkinDropDown);
    bind.Field("HelmetTypeDropDown", HelmetTypeDropDown);
    bind.Field("HelmetGradeDropDown", HelmetGradeDropDown);
    bind.Field("HelmetLvInput", HelmetLvInput);
    bind.Field("HelmetSkinToggle", HelmetSkinToggle);
    bind.Field("WeaponTypeDropDown", WeaponTypeDropDown);
    bind.Field("WeaponGradeDropDown", WeaponGradeDropDown);
    bind.Field("WeaponLvInput", WeaponLvInput);
    bind.Field("WeaponSkinToggle", WeaponSkinToggle);
    bind.Field("HpSlider", HpSlider);
    bind.Field("HpTxt", HpTxt);
    bind.Field("CreateTransform", CreateTransform);
    bind.Field("HeroTxt", HeroTxt);
    bind.Field("HelmetTxt", HelmetTxt);
    bind.Field("WeaponTxt", WeaponTxt);
    // These lists are indexed with the side's enum value, so each must hold exactly two entries.
    // Checking the counts at binding reports a badly wired scene before a fight uses it.
    for (const std::size_t count :
         {HpSlider.size(), HpTxt.size(), CreateTransform.size(), HeroTxt.size(), HelmetTxt.size(), WeaponTxt.size()}) {
        if (count != kSides) bind.Fail("the balance test needs a bar, labels and a spawn point for each of two sides");
    }
    bind.Action("OnDicectionSet", &BalanceTest::OnDicectionSet);
    bind.Action("OnSettingClick", &BalanceTest::OnSettingClick);
    bind.Action("OnStartClick", &BalanceTest::OnStartClick);
    bind.Action("OnResetClick", &BalanceTest::OnResetClick);
}

void BalanceTest::Awake() {
    MonoSingleton::Awake();
    // The scene may be opened without the title, and so without anything the title sets up.
    StartUp::PrepareProcess();
    // Data that is already started is kept; initializing again is meant only for a scene opened by
    // itself.
    if (!DataManager::UserData().isStart) DataManager::Instance()->Initialize();
    StartUp::StartManagers();
    // Both sides get default settings here. try_emplace leaves an entry that already exists
    // untouched.
    for (const auto side : {eBattleZoneDirectionType::Left, eBattleZoneDirectionType::Right}) Data.try_emplace(side);
}

// Fills the option lists before showing the left side, because the stored indices can only be
// selected in lists that are there.
void BalanceTest::Start() {
    std::vector<std::string> classes;
    for (int type = 1; type <= kClassCount; ++type) {
        classes.push_back(LocalizeManager::LocalizeClassType(static_cast<eClassType>(type)));
    }
    HeroDropDown->SetOptions(std::move(classes));
    std::vector<std::string> grades;
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        grades.push_back(LocalizeManager::Localize(static_cast<eGradeType>(grade)));
    }
    // The helmet list has to be given the grades first, since the next line moves the vector away.
    HelmetGradeDropDown->SetOptions(grades);
    WeaponGradeDropDown->SetOptions(std::move(grades));
    HeroDropDown->onValueChanged.Add([this](int) { FillTypeOptions(); });
    // Called once directly, so that the costume and item lists are filled without waiting for a
    // first change of class.
    FillTypeOptions();
    OnDicectionSet(static_cast<int>(eBattleZoneDirectionType::Left));
}

// The costume and item lists follow the class chosen.
void BalanceTest::FillTypeOptions() {
    // A throwaway setting with only the class chosen. Building a line from it gives the costumes
    // and items to list without touching what is stored for either side.
    BalanceTestData probe;
    probe.ClassType = static_cast<eClassType>(HeroDropDown->Value() + 1);
    const auto line = BalanceTestLine::Build(probe);
    // Without a line for that class the three lists keep their former options.
    if (!line) return;
    std::vector<std::string> costumes;
    for (const auto& skin : line->skinCostumeList) {
        const TableSkinItemData* row = DataManager::GetTableSkinItemData(skin->Key);
        costumes.push_back(row ? LocalizeManager::Localize(row->nameKey) : skin->Key);
    }
    HeroSkinDropDown->SetOptions(std::move(costumes));
    HelmetTypeDropDown->SetOptions(ItemNames(line->helmetItemDataList));
    WeaponTypeDropDown->SetOptions(ItemNames(line->weaponItemDataList));
}

void BalanceTest::OnDicectionSet(int side) {
    // Raised before the first control is touched, so that a change event fired by the filling
    // meets the check in OnSettingClick and cannot overwrite the side with half-filled controls.
    Pause = true;
    DirectionType = static_cast<eBattleZoneDirectionType>(side);
    const BalanceTestData& data = Data[DirectionType];
    // Class values start at 1 and options at 0, so class 3 is shown as index 2. OnSettingClick
    // adds the one back.
    HeroDropDown->SetValue(static_cast<int>(data.ClassType) - 1);
    HeroSkinDropDown->SetValue(data.SkinValue);
    HelmetTypeDropDown->SetValue(data.HelmetType);
    HelmetGradeDropDown->SetValue(data.HelmetGrade);
    HelmetLvInput->SetText(std::to_string(data.HelmetLv));
    HelmetSkinToggle->SetOn(data.HelmetSkin);
    WeaponTypeDropDown->SetValue(data.WeaponType);
    WeaponGradeDropDown->SetValue(data.WeaponGrade);
    WeaponLvInput->SetText(std::to_string(data.WeaponLv));
    WeaponSkinToggle->SetOn(data.WeaponSkin);
    // The flag is lowered only after the waiting frames. The reference is tested first because the
    // component may be gone by then, for instance when the scene has been closed.
    RoutineUtil::WaitFrame(
        [self = Ref(this)] {
            if (self) self->Pause = false;
        },
        kFramesUntilSet);
}

// Copies every control into the chosen side, then builds a new line from the result. It writes to
// the side last given to OnDicectionSet.
void BalanceTest::OnSettingClick() {
    if (Pause) return;
    BalanceTestData& data = Data[DirectionType];
    data.ClassType = static_cast<eClassType>(HeroDropDown->Value() + 1);
    data.SkinValue = HeroSkinDropDown->Value();
    data.HelmetType = HelmetTypeDropDown->Value();
    data.HelmetGrade = HelmetGradeDropDown->Value();
    data.HelmetLv = ReadLevel(*HelmetLvInput);
    data.HelmetSkin = HelmetSkinToggle->IsOn();
    data.WeaponType = WeaponTypeDropDown->Value();
    data.WeaponGrade = WeaponGradeDropDown->Value();
    data.WeaponLv = ReadLevel(*WeaponLvInput);
    data.WeaponSkin = WeaponSkinToggle->IsOn();
    // This comes after all the settings, since Build reads them from data. The former line is
    // replaced, not altered, so another holder of it keeps the old equipment.
    data.FactoryLineData = BalanceTestLine::Build(data);
    ShowLabels(DirectionType);
}

void BalanceTest::ShowLabels(eBattleZoneDirectionType side) {
    const BalanceTestData& data = Data[side];
    // When no line could be built there is nothing to describe, and the labels keep their text.
    if (!data.FactoryLineData) return;
    // The enum value serves as the index, which relies on the two sides being numbered 0 and 1.
    const auto index = static_cast<std::size_t>(side);
    HeroTxt[index]->SetText(LocalizeManager::LocalizeClassType(data.ClassType));
    HelmetTxt[index]->SetText(BalanceTestLine::DescribeHelmet(*data.FactoryLineData));
    WeaponTxt[index]->SetText(BalanceTestLine::DescribeWeapon(*data.FactoryLineData));
}

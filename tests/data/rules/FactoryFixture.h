// A small factory for the tests of lines, items and heroes: a sword, a bow and an axe line, with round numbers that
// big numbers hold exactly.
#pragma once

#include "data/DataTest.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"

// Loads the tables in its constructor and leaves Start to the test, so a test can add its own
// definitions first. Many expected values in the tests are worked out from these rows, so a
// changed number here changes results in several files.
class FactoryFixture : public DataTest {
protected:
    FactoryFixture() {
        // Class 1 grows with level and grade, while classes 2 and 5 gain nothing per level, which
        // keeps their sums simple. Row 100001 is the colosseum hero of class 1, and the other
        // classes have none.
        Rows("Character",
             "Key|classType|atk|atkIncrease|atkPow|hp|hpIncrease|hpPow|moveSpeed\n"
             "1|1|100|10|1.5|1000|100|2|2\n"
             "2|2|200|0|1|500|0|1|2\n"
             "5|5|300|0|1|500|0|1|2\n"
             "100001|1|40|0|1|400|0|1|3");
        // The sword line loses 2 of its 10 seconds per grade down to 5. Its level prices double
        // each time, while the bow's stay at 100. The axe line has no helmet or weapon machine.
        Rows("FactoryLine",
             "Key|index|unitKey|productSecond|decreaseProductSecond|minimumProductSecond|lifeTime|addPriceInfinite|"
             "levelUpPriceInfinite|levelUpPricePow|machineKeyList\n"
             "sword|1|1|10|2|5|20|50|100|2|enter,swordHelmet,swordWeapon,exit\n"
             "bow|2|2|8|0|1|20|500|100|1|enter,bowHelmet,bowWeapon,exit\n"
             "axe|5|5|8|0|1|20|5000|100|2|enter,exit");
        // Reaching level 10 is what makes a line ready for grade 2.
        Rows("FactoryLine_Level",
             "Key|gradeLevel|lineLevel|skeletonMachineSkinName\n"
             "g1|1|10|wood\n"
             "g2|2|25|iron");
        Rows("Machine",
             "Key|machineType|itemKey\n"
             "enter|1|\n"
             "exit|4|\n"
             "swordHelmet|2|cap\n"
             "swordWeapon|3|blade\n"
             "bowHelmet|2|hood\n"
             "bowWeapon|3|bow");
        // cap and blade are what the sword line's machines hand out. mask and crown belong to no
        // machine, so buying a line does not unlock them.
        Rows("Item",
             "Key|classType|itemType|atkRate|hpRate|atkSpeed|criPer|def|courage|resourceKey|defaultSkinKey|itemSkinKey|"
             "optionKeyList\n"
             "cap|1|1|0.25|0.5|0|0|200|50|capArt|||tough,fire,stun,shortAura\n"
             "blade|1|2|0.25|0|2|25|0|0|bladeArt|plainBlade|goldBlade|sharp,fire\n"
             "hood|2|1|0|0|0|0|0|0||||tough,fire,stun,shortAura\n"
             "bow|2|2|0.5|0|1|0|0|0||||\n"
             "crown|2|1|0|0|0|0|0|0||||tough,fire,stun,critAura\n"
             "mask|1|1|0|0|0|0|0|0||||tough,fire,stun,steal");
        // An option becomes active once its item reaches the option's gradeLevel: at grade 3 the
        // mask has tough and fire, and steal needs grade 5.
        Rows("ItemOption",
             "Key|gradeLevel|itemType|effectType|effectTarget|effectValueType|effectValue|actionRateMin|effectKey\n"
             "sharp|2|2|1|0|1|0.5|0|\n"
             "tough|2|1|1|0|2|0.25|0|\n"
             "fire|3|2|2|0|101|0|0|flame\n"
             "stun|4|1|3|1|121|0|0.5|bash\n"
             "shortAura|5|1|4|3|3|1|1|\n"
             "critAura|5|1|4|2|4|0.25|1|\n"
             "steal|5|1|5|2|202|0.5|2|");
        // gainType separates skins owned from the outset (0), those earned by line level (1) and
        // those sold for jewels (2).
        Rows("SkinItem",
             "Key|skinType|classType|gainType|gainPrice|atkRate|hpRate|resourceKey|skeletonCharacterSkinName\n"
             "squire|1|1|0|0|0|0||squireLook\n"
             "knight|1|1|1|5|0.5|0||knightLook\n"
             "king|1|1|2|1|0.5|0.25||kingLook\n"
             "plainBlade|2|1|0|0|0|0|plainArt|\n"
             "goldBlade|2|1|2|0|1|0|goldArt|");
        Rows("Relic",
             "Key|effectType|effValue\n"
             "might|502|2\n"
             "duel|506|0.5\n"
             "star|508|1");
        Rows("Training",
             "Key|locationNum|effectValue|effectIncreaseLv|effectIncreaseRate\n"
             "Atk_350010001|1|1|100|1\n"
             "ProductSpeed_350020005|2|1|100|1\n"
             "AtackSpeed_350030008|3|0.25|100|1");
        // Without courage a hero is Stupid half the time; with 100 it is Super half the time, and worth three.
        Define("COURAGE_MAX", 100);
        Define("COURAGE_STATE_RATE", 2);
        Define("COURAGE_SUPER_ATK_RATE", 1.5f);
        Define("COURAGE_SUPER_ATKSPEED_RATE", 2);
        Define("COURAGE_SUPER_MOVESPEED_RATE", 3);
    }

    // Returns the user's own record, so changes made through the reference are seen by the game.
    // The key must name a loaded row, because the lookup is dereferenced at once.
    static FactoryLineData& Line(std::string_view key) { return *FindByKey(User().factoryLineDataList, key); }
    // Returns the shared pointer itself, so that a test can check for the very same item and not
    // just an equal one.
    static std::shared_ptr<ItemData> Item(std::string_view key) { return FindByKey(User().itemDataList, key); }
    static std::shared_ptr<SkinData> Costume(std::string_view key) {
        return FindByKey(User().skinCostumeDataList, key);
    }
    static std::shared_ptr<SkinData> ItemSkin(std::string_view key) { return FindByKey(User().skinItemDataList, key); }

    // Marks the line as bought before its machines are fitted. Fitting them is also what unlocks
    // their items for the user.
    static FactoryLineData& Buy(std::string_view key) {
        FactoryLineData& line = Line(key);
        FactoryDataExtensions::SetPurchaseFactory(line);
        FactoryDataExtensions::InitializeMachineData(line);
        return line;
    }
};

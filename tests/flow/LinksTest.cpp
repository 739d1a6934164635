/*
 * Checks which addresses LinkHelper opens, by reading the list that the simulated device keeps of
 * them. Addresses come from settings.ini in the data folder, so Configure writes that file and
 * launches the game again before a test acts. The cases are an empty address, an overriding one,
 * an app link with its web page, and an escaped mail.
 */
#include "app/GameTest.h"
#include "engine/platform/Files.h"
#include "flow/services/LinkHelper.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class LinksTest : public GameTest {
protected:
    void Configure(std::string_view settings) {
        Files::Current().Write(Game().GetDevice().dataFolder / "settings.ini", settings);
        Play("relaunch");
    }
    // Creates the game without playing any script, which is enough to have a device and its data
    // folder.
    void SetUp() override { Game(); }
    std::vector<std::string>& Opened() { return Game().GetDevice().openedUrls; }
};

TEST_F(LinksTest, AnEmptyAddressOpensNothingAndHasNoButton) {
    LinkHelper::GoStore();
    LinkHelper::GoFeedback();
    LinkHelper::GoSNS(LinkHelper::eSNSType::Facebook);
    EXPECT_THAT(Opened(), IsEmpty());
    Play("until UITermsPopup\n wait 0.5\n expect-hidden ButtonDetails");
}

TEST_F(LinksTest, TheDataFoldersSettingsWin) {
    // The line with # is skipped, spaces and the carriage return round the value are dropped, and
    // only the first = separates, so "?a=b" stays in the address.
    Configure("# StoreUrl = no\r\nPrivacyPolicyUrl =  https://example.org/?a=b \r\n");
    Play("until UITermsPopup\n wait 0.5\n tap ButtonDetails");
    EXPECT_THAT(Opened(), ElementsAre("https://example.org/?a=b"));
    EXPECT_FALSE(LinkHelper::HasStore());
}

TEST_F(LinksTest, AChannelFallsBackOnItsWebPage) {
    Configure("FacebookAppLink=app://page\nFacebookUrl=https://example.org/page");
    LinkHelper::GoSNS(LinkHelper::eSNSType::Facebook);
    // From here the device turns app links down, so the second call falls back on the web page and
    // the refused link is not listed again.
    Game().GetDevice().opensAppLinks = false;
    LinkHelper::GoSNS(LinkHelper::eSNSType::Facebook);
    EXPECT_THAT(Opened(), ElementsAre("app://page", "https://example.org/page"));
}

TEST_F(LinksTest, TheFeedbackMailIsEscaped) {
    Configure("FeedbackMail=team@example.org");
    LinkHelper::GoFeedback();
    EXPECT_THAT(Opened(),
                ElementsAre(AllOf(StartsWith("mailto:team@example.org?subject=BRASSMOOR.%20Feed%20Back&body=Please%20"),
                                  HasSubstr("%0a________Device%20Model%20%3a%20Simulated%0a"))));
    // Escaping goes byte by byte with lower-case digits: é is two bytes in UTF-8 and becomes
    // %c3%a9.
    EXPECT_EQ(LinkHelper::EscapeURL("a+b&é"), "a%2bb%26%c3%a9");
}

}  // namespace

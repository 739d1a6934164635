/*
 * Shows an offer on a sheet built from templates and turns the player's choice into one call of
 * the purchase callback. Purchase creates the sheet and hands the callback to Show, which keeps it
 * in `answer`. Both buttons and the back key end in Answer, which closes the sheet and uses the
 * callback up.
 */
#include "flow/services/local/LocalStore.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/services/local/ServiceFaults.h"

namespace {

class StoreSheet final : public Component {
public:
    void Show(const StoreOffer& offer, std::function<void(bool)> onAnswer) {
        answer = std::move(onAnswer);
        TextName->SetText(offer.name);
        ImageProduct->SetSprite(offer.picture);
        for (const StoreOffer::Line& line : offer.contents) {
            Node* row = Templates::Current().Instantiate("StoreSheetLine", Contents);
            row->GetComponentInChildren<Text>()->SetText(line.text);
            Image* picture = row->Find("Picture")->GetComponent<Image>();
            picture->SetSprite(line.picture);
            // A line without a picture hides its image.
            picture->SetActive(!line.picture.empty());
        }
    }

private:
    void Bind(Binder& bind) override {
        bind.Field("TextName", TextName);
        bind.Field("ImageProduct", ImageProduct);
        bind.Field("Contents", Contents);
        bind.Action("OnBuyClick", &StoreSheet::OnBuyClick);
        bind.Action("OnCancelClick", &StoreSheet::OnCancelClick);
    }

    // Before the popups look for it: the back key belongs to the sheet while it is up.
    void Update() override {
        if (Input::TakeKey(Key::Escape)) Answer(false);
    }

    void OnBuyClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }

    void Answer(bool isBought) {
        // An empty `answer` means that the choice has been made, or that Show has not run yet. A
        // click and the back key in the same frame therefore give one answer, the first.
        if (!answer) return;
        GetNode()->Destroy();
        // The member is emptied before the callback runs, so a call back into Answer from there
        // does nothing.
        std::exchange(answer, {})(isBought);
    }

    std::function<void(bool)> answer;
    Ref<Text> TextName;
    Ref<Image> ImageProduct;
    Ref<Node> Contents;
};

}  // namespace

REGISTER_COMPONENT(StoreSheet);

void LocalStore::Purchase(const StoreOffer& offer, std::function<void(bool isBought)> onAnswer) {
    Node* sheet =
        ServiceFaults::Has(eServiceFault::PurchaseFails) ? nullptr : Templates::Current().Instantiate("StoreSheet");
    // Here the answer comes before Purchase returns, so a caller must have its own state ready
    // beforehand.
    if (!sheet) return onAnswer(false);
    sheet->GetComponent<StoreSheet>()->Show(offer, std::move(onAnswer));
}

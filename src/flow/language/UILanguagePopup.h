// The choice of language: one button for each. Choosing one restarts play in it.
#pragma once

#include "flow/language/eLanguageType.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;

class LanguageButton final : public Component {
public:
    LanguageButton* SetData(eLanguageType type);
    void OnRenewal();

protected:
    void Bind(Binder& bind) override;

private:
    void OnClick();

    eLanguageType LanguageType = eLanguageType::English;
    Ref<Text> TextButton;
    Ref<Image> ImageButton;
};

class UILanguagePopup final : public UIBasePopup {
public:
    void OnRenewal() override;

protected:
    void Bind(Binder& bind) override;

private:
    std::vector<Ref<LanguageButton>> languageChangeButtonList;
};

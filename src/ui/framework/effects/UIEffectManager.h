// Shows banners and showers over the screen, and takes them back when they end. Its node covers the screen.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/base/TypeName.h"
#include "ui/framework/effects/BaseEffect.h"

class UIEffectManager final : public MonoSingletonDontDestory<UIEffectManager> {
public:
    // Plays the template named after the class, or `item`. Fill in its texts and pictures afterwards.
    template <class T>
    T* ShowEffect(std::string_view item = {}, Method::FunctionVoid onEnd = {}) {
        return dynamic_cast<T*>(Show(item.empty() ? TypeName(typeid(T)) : std::string(item), std::move(onEnd)));
    }

private:
    BaseEffect* Show(const std::string& item, Method::FunctionVoid onEnd);
};

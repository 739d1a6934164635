// Opens, stacks and closes the popups, hands them the bus's messages and answers the back key.
#pragma once

#include "core/Method.h"
#include "core/MonoSingleton.h"
#include "engine/base/TypeName.h"
#include "ui/framework/popups/UIBasePopup.h"

// Who may hold the back key. Each has its own lock, so that one letting go does not free it under the other.
enum class eBackKeyLock { Tutorial, Loading };

class UIPopupManager final : public MonoSingleton<UIPopupManager> {
public:
    // Each spawns the template named after the class, or `item`. Finish the chain with OnBuild.

    // Alone: the open popups leave silently, locked or not, and without their close actions.
    template <class T>
    T* SetPopup(std::string_view item = {}) {
        T* popup = Spawn<T>(item);
        ClearPopup();
        return Push(popup);
    }

    template <class T>
    T* AddPopup(std::string_view item = {}) {
        return Push(Spawn<T>(item));
    }

    // Closes an open T first.
    template <class T>
    T* AddSinglePopup(std::string_view item = {}) {
        if (T* open = FindPopup<T>()) open->ClosePopup();
        return AddPopup<T>(item);
    }

    UIBasePopup* CurrentPopup() const { return PopupList.empty() ? nullptr : PopupList.back().Get(); }

    // The topmost open one, of that class or a derived one.
    template <class T>
    T* FindPopup() const {
        for (auto popup = PopupList.rbegin(); popup != PopupList.rend(); ++popup) {
            if (auto* match = dynamic_cast<T*>(popup->Get())) return match;
        }
        return nullptr;
    }

    template <class T>
    bool IsPopup() const {
        return FindPopup<T>() != nullptr;
    }

    template <class T>
    void RenewalPopup() const {
        if (UIBasePopup* popup = FindPopup<T>()) popup->OnRenewal();
    }

    int GetPopupCount() const { return static_cast<int>(PopupList.size()); }
    bool IsEmptyPopup() const { return PopupList.empty(); }

    // Ignores a popup that is not open. Callers normally use the popup's own ClosePopup.
    void ClosePopup(UIBasePopup* popup);
    void ClearPopup();
    void OnEvent(EventMessage& message);
    void SetLockBackKey(bool locked, eBackKeyLock holder = eBackKeyLock::Tutorial);

    // Runs after every ClosePopup, with the popup that has left.
    Method::FunctionTemplate<UIBasePopup*> OnClosePopup;

private:
    template <class T>
    T* Spawn(std::string_view item) {
        return &dynamic_cast<T&>(SpawnItem(item.empty() ? TypeName(typeid(T)) : std::string(item)));
    }

    template <class T>
    T* Push(T* popup) {
        PopupList.emplace_back(popup);
        return popup;
    }

    UIBasePopup& SpawnItem(const std::string& item);
    static void Release(UIBasePopup& popup);
    // Late, so that whatever lies over the popups can take the back key first.
    void LateUpdate() override;
    void OnBackKey();

    // Bottom first.
    std::vector<Ref<UIBasePopup>> PopupList;
    std::array<bool, 2> backKeyLocks{};
};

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
    // In place of the current popup, which leaves silently. A replacement is inactive until its caller activates it.
    template <class T>
    T* CloseAddPopup(std::string_view item = {}) {
        T* popup = Spawn<T>(item);
        if (!PopupList.empty()) {
            popup->SetActive(false);
            ReleaseCurrent();
        }
        return Push(popup);
    }
    // Opens at once if nothing is open. Otherwise one T waits, hidden, for OpenCachedPopup.
    template <class T>
    T* AddCachedSinglePopup(std::string_view item = {}) {
        if (PopupList.empty()) return SetPopup<T>(item);
        T* popup = TakeCached<T>();
        if (popup) popup->Initialize();
        if (!popup) popup = Spawn<T>(item);
        popup->SetActive(false);
        CachedPopupList.emplace_back(popup);
        return popup;
    }
    // Puts the waiting T on top; null when none waits.
    template <class T>
    T* OpenCachedPopup() {
        T* popup = TakeCached<T>();
        if (!popup) return nullptr;
        popup->SetActive(true);
        return Push(popup);
    }

    UIBasePopup* CurrentPopup() const { return PopupList.empty() ? nullptr : PopupList.back().Get(); }

    // The topmost open one, of that class or a derived one.
    template <class T>
    T* FindPopup() const {
        return FindLast<T>(PopupList);
    }

    template <class T>
    bool IsPopup() const {
        return FindPopup<T>() != nullptr;
    }

    template <class T>
    void RenewalPopup() const {
        if (UIBasePopup* popup = FindPopup<T>()) popup->OnRenewal();
    }

    // The waiting popups count too.
    int GetPopupCount() const { return static_cast<int>(PopupList.size() + CachedPopupList.size()); }
    bool IsEmptyPopup() const { return GetPopupCount() == 0; }

    // Ignores a popup that is not open. Callers normally use the popup's own ClosePopup.
    void ClosePopup(UIBasePopup* popup);
    void ClearPopup();
    void OnEvent(EventMessage& message);
    void SetLockBackKey(bool locked, eBackKeyLock holder = eBackKeyLock::Tutorial);
    // A spinner over the popups. Unlike UIManager's overlay it has no time limit and leaves the back key alone.
    void ShowLoading();
    void HideLoading();

    // Runs after every ClosePopup, with the popup that has left.
    Method::FunctionTemplate<UIBasePopup*> OnClosePopup;

private:
    using Popups = std::vector<Ref<UIBasePopup>>;

    template <class T>
    static T* FindLast(const Popups& popups) {
        for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
            if (auto* match = dynamic_cast<T*>(popup->Get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* TakeCached() {
        T* popup = FindLast<T>(CachedPopupList);
        Remove(CachedPopupList, popup);
        return popup;
    }
    template <class T>
    T* Spawn(std::string_view item) {
        return &dynamic_cast<T&>(SpawnItem(item.empty() ? TypeName(typeid(T)) : std::string(item)));
    }

    template <class T>
    T* Push(T* popup) {
        popup->GetNode()->SetAsLastSibling();
        PopupList.emplace_back(popup);
        return popup;
    }

    UIBasePopup& SpawnItem(const std::string& item);
    // False when it was not there.
    static bool Remove(Popups& popups, const UIBasePopup* popup);
    static void Release(UIBasePopup& popup);
    void ReleaseCurrent();
    Routine Spin();
    // Late, so that whatever lies over the popups can take the back key first.
    void LateUpdate() override;
    void OnBackKey();

    // Bottom first.
    Popups PopupList;
    // Oldest first.
    Popups CachedPopupList;
    Ref<Node> ImageLoadingPanel;
    std::array<bool, 2> backKeyLocks{};
};

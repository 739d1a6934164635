// What the game asks of the services outside it, and which implementation answers. All are local ones (see local/);
// a port puts its platform's own in their place before the title scene starts. Answers come on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"

struct LogParameter;

enum class eAdEvent { Loaded, LoadFailed, FailedToDisplay, Displayed, Clicked, RewardReceived, Hidden };

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetPrivacy(bool hasConsent, bool doNotSell) = 0;
    virtual void Start(std::string_view sdkKey, std::function<void()> onInitialized) = 0;
    virtual void Load(std::string_view adUnit) = 0;
    virtual bool IsReady(std::string_view adUnit) const = 0;
    virtual void Show(std::string_view adUnit) = 0;

    Signal<eAdEvent> onEvent;
};

enum class eAuthStatus { SigningIn, SignedIn, NotAvailable, Error };

class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    // Both answer through onAuthStatusChange.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(std::string_view board, std::int64_t score) = 0;
    virtual void ShowLeaderboard(std::string_view board) = 0;
    virtual void ReportProgress(std::string_view achievement, double percent) = 0;
    virtual void ShowAchievements() = 0;

    // The cloud store. What is set reaches other devices with the next synchronisation.
    virtual bool IsCloudAvailable() const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void Synchronise(std::function<void(bool success)> onDone) = 0;

    Signal<eAuthStatus> onAuthStatusChange;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Checks what the service depends on, mends it if it can, and starts.
    virtual void Start(std::function<void(bool isAvailable)> onChecked) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<LogParameter>& parameters) = 0;
};

class ISocial {
public:
    virtual ~ISocial() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(std::string_view developerKey, std::string_view storeId) = 0;
    virtual void SendEvent(std::string_view name) = 0;

    std::function<void(std::string_view link)> onStoreLinkGenerated;
};

// What the store's own sheet shows of an offer. Names and texts come in the player's language.
struct StoreOffer {
    struct Line {
        std::string text;
        std::string picture;  // The name of one of the game's sprites; empty for none.
    };

    std::string productId;
    std::string name;
    std::string picture;
    std::vector<Line> contents;
};

// Purchases. The store asks the player in its own sheet and answers once: true only when the player bought the offer.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Purchase(const StoreOffer& offer, std::function<void(bool isBought)> onAnswer) = 0;
};

struct OutsideServices final {
    OutsideServices();

    static OutsideServices& Current();

    // May be null: videos are then replaced by a short wait.
    std::unique_ptr<IAdNetwork> adNetwork;
    std::unique_ptr<IGameServices> gameServices;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<ISocial> social;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IStore> store;
};

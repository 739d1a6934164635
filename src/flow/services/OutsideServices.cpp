/*
 * Fills each service slot with its local implementation on construction, so all of them are set
 * until somebody replaces one. Current fetches the shared set from the engine.
 */
#include "flow/services/OutsideServices.h"

#include "engine/Engine.h"
#include "flow/services/local/LocalAdNetwork.h"
#include "flow/services/local/LocalAnalytics.h"
#include "flow/services/local/LocalGameServices.h"
#include "flow/services/local/LocalStore.h"

OutsideServices::OutsideServices()
    : adNetwork(std::make_unique<LocalAdNetwork>()),
      gameServices(std::make_unique<LocalGameServices>()),
      analytics(std::make_unique<LocalAnalytics>()),
      social(std::make_unique<LocalSocial>()),
      attribution(std::make_unique<LocalAttribution>()),
      store(std::make_unique<LocalStore>()) {}

OutsideServices& OutsideServices::Current() {
    return Engine::Current().Service<OutsideServices>();
}

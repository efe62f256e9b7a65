// STAND-IN
#include "game/tables/iap_meta.h"

void IAPMeta::GetReward() const {}

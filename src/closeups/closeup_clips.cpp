#include "closeups/closeup_clips.h"

#include "shell/ads.h"

namespace closeups {

void registerCloseupClips(Ads&) {}

}  // namespace closeups

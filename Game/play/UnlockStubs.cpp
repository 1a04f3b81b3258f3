// temporary: replaced by the unlocks
#include "Game/play/PlayLayer.h"

void PlayLayer::CheckForMusicUnlock() {}

void PlayLayer::CheckForStageUnlock() {}

#include "game/state/RunEpisode.h"

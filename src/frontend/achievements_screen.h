// The achievements screen: every achievement with its icon when earned, the locked icon
// when not, its name and what earns it.
#pragma once

// Shows "screen_achievements" filled from the flags in memory, so that an award made in the
// race just run shows at once.
void ShowAchievementsScreen();

#pragma once

// Stand-ins for services of subsystems not built yet, one line each:
// - LocaleStandins (src/game/LocaleStandins.h): the hooks localisation calls on a language
//   change and the few helpers it borrows; replaced by the text-field cache and GUI
//   (widgets and UI layer), the title screen (front-end screens), the language save
//   (saves), the introductions (cutscenes), Game.splitandtrim and
//   BuildConfig.debug_tracemissingtranslations (game core), JsonHelp (game data tables).

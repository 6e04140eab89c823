#pragma once

// The product's own words: single settings, used wherever they appear.

namespace shell {

// The application's title, the caption of every message to the child.
inline constexpr const char *applicationTitle = "Labirinti di GIROSFERA";

// Who made the game: it follows " - di " in every window caption.
inline constexpr const char *authorsCredit = "Brumilla e i suoi amici";

// The makers' web site, shown by the site link and opened by it; set at build time.
#ifdef LABIRINTI_SITE
inline constexpr const char *indirizzoSito = LABIRINTI_SITE;
#else
inline constexpr const char *indirizzoSito = "https://girosfera.it";
#endif

}  // namespace shell

#pragma once

// The makers' web site, shown by the site link and opened by it; set at build time. An address,
// the same in every language, so not a word of the text table.
namespace levels {

#ifdef LABIRINTI_SITE
inline constexpr const char *indirizzoSito = LABIRINTI_SITE;
#else
inline constexpr const char *indirizzoSito = "https://girosfera.it";
#endif

}  // namespace levels

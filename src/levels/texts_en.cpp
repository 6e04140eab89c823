// The English column of the text table: for now the command line's own words.

#include "levels/textcolumns.h"

namespace levels {
namespace {

constexpr Text rows[] = {
    Text{TextId::CommandLineHelp,
         "Usage: labirinti [--fullscreen] [--livello N]\n"
         "Mazes for young children: trace the way out, then steer the turtle along it.\n"
         "\n"
         "Options:\n"
         "  -h, --help       Shows this help and ends.\n"
         "  -v, --version    Shows the version and ends.\n"
         "  --fullscreen     Starts in full screen.\n"
         "  --livello N      Opens maze N first (%1 to %2).\n"
         "\n"
         "Keys:\n"
         "  arrows           Carry the hand, 4 pixels a press; held down, they repeat.\n"
         "  Space, Enter     Let the hand go where it is.\n"
         "  Up               In the second part: AVANZA (forward).\n"
         "  Left, Right      In the second part: a quarter turn anticlockwise, clockwise (RUOTA).\n"
         "  F11              Full screen on and off.\n"
         "  Esc              Leave full screen.\n"
         "  M                Voice and sounds off and on.\n"
         "\n"
         "Environment:\n"
         "  LABIRINTI_SOUND=0  Starts with the sound off.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: unknown option '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: unexpected argument '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel, "labirinti: --livello needs the number of a maze: %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: there is no maze '%3': choose %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoValue, "labirinti: %3 takes no value.", nullptr, nullptr},
    Text{TextId::CommandLineNoDisplay, "labirinti: there is no display to show the game on (is DISPLAY set?).", nullptr, nullptr},
};

static_assert(inTextOrder(rows, false), "the English column lists its ids once, in order");

}  // namespace

const TextColumn english{{"en", "en", "English"}, rows};

}  // namespace levels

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
         "  --labirinto N|FILE\n"
         "                   Opens maze N first (1 to 999999), or a teacher's file.\n"
         "  --stampa N|FILE PAGE.pdf\n"
         "                   Writes the maze on an A4 page to print, and ends.\n"
         "  --esporta N FILE.txt\n"
         "                   Writes the new maze N as a teacher's file, and ends.\n"
         "\n"
         "Environment:\n"
         "  LABIRINTI_SOUND=0  Starts with the sound off.\n",
         nullptr, nullptr},
    Text{TextId::CommandLineUnknownOption, "labirinti: unknown option '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineUnexpectedArgument, "labirinti: unexpected argument '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingLevel, "labirinti: --livello needs the number of a maze: %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchLevel, "labirinti: there is no maze '%3': choose %1 to %2.", nullptr, nullptr},
    Text{TextId::CommandLineNoSuchMaze, "labirinti: there is no maze '%3': choose a number from 1 to 999999, or a file.", nullptr, nullptr},
    Text{TextId::CommandLineCannotWrite, "labirinti: cannot write '%3'.", nullptr, nullptr},
    Text{TextId::CommandLineMissingOutput, "labirinti: --stampa and --esporta also need the name of the file to write.", nullptr, nullptr},
    Text{TextId::CommandLineNotGenerated, "labirinti: --esporta needs the number of a new maze, 4 to 999999: not '%3'.", nullptr, nullptr},
};

static_assert(inTextOrder(rows, false), "the English column lists its ids once, in order");

}  // namespace

const TextColumn english{{"en", "en", "English"}, rows};

}  // namespace levels

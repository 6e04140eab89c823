// Checks that every #include "..." under a source tree points down the order of its rooms: a file
// may include its own room and the rooms its room is allowed, nothing above or beside it, and no
// chain of includes comes back to where it began.
//
//   includeorder SOURCE_DIR STAMP ROOM=ALLOWED,ALLOWED ...
//
// A room is a folder under SOURCE_DIR (the longest one that holds a file is its room); an allowed
// entry is a room or a single file. The build passes the rooms from its targets' link order. On
// success the stamp file is written; on a fault each one is printed and the status is 1.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Room {
    std::string folder;
    std::set<std::string> allowed;
};

bool within(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

const Room *roomOf(const std::vector<Room> &rooms, const std::string &path)
{
    const Room *best = nullptr;
    for (const Room &room : rooms)
        if (within(path, room.folder) && (!best || room.folder.size() > best->folder.size()))
            best = &room;
    return best;
}

// The file an include names: beside the including file, then from the top, then from each folder
// between (the picture painter includes from its parent).
std::string resolve(const fs::path &top, const std::string &from, const std::string &name)
{
    std::vector<fs::path> bases{fs::path(from).parent_path(), fs::path()};
    for (fs::path up = fs::path(from).parent_path(); !up.empty(); up = up.parent_path())
        bases.push_back(up);
    for (const fs::path &base : bases) {
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(top / candidate))
            return candidate.generic_string();
    }
    return {};  // generated (moc) or not ours
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: includeorder SOURCE_DIR STAMP ROOM=ALLOWED,... ...\n";
        return 2;
    }
    const fs::path top = argv[1];
    std::vector<Room> rooms;
    for (int i = 3; i < argc; ++i) {
        const std::string roomArg = argv[i];
        const auto equals = roomArg.find('=');
        Room room{roomArg.substr(0, equals), {}};
        std::string rest = equals == std::string::npos ? std::string() : roomArg.substr(equals + 1);
        for (std::size_t start = 0; start < rest.size();) {
            const std::size_t comma = std::min(rest.find(',', start), rest.size());
            if (comma > start)
                room.allowed.insert(rest.substr(start, comma - start));
            start = comma + 1;
        }
        rooms.push_back(room);
    }

    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::map<std::string, std::vector<std::string>> includes;
    std::vector<std::string> faults;
    for (const auto &entry : fs::recursive_directory_iterator(top)) {
        if (!entry.is_regular_file())
            continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        const std::string file = entry.path().lexically_relative(top).generic_string();
        const Room *room = roomOf(rooms, file);
        if (!room) {
            faults.push_back(file + ": in no room");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine))
                continue;
            const std::string target = resolve(top, file, m[1]);
            if (target.empty())
                continue;
            includes[file].push_back(target);
            const Room *to = roomOf(rooms, target);
            const bool fine = to == room || (to && room->allowed.count(to->folder)) || room->allowed.count(target);
            if (!fine)
                faults.push_back(file + ":" + std::to_string(number) + ": " + room->folder + " may not include " +
                                 target + (to ? " (room " + to->folder + ")" : ""));
        }
    }

    // A circle of includes, found by a walk that marks the files on its way.
    std::map<std::string, int> state;  // 1 on the way, 2 done
    std::vector<std::string> way;
    std::set<std::string> circles;
    const std::function<void(const std::string &)> walk = [&](const std::string &file) {
        state[file] = 1;
        way.push_back(file);
        for (const std::string &next : includes[file]) {
            if (state[next] == 1) {
                std::string circle;
                for (auto it = std::find(way.begin(), way.end(), next); it != way.end(); ++it)
                    circle += *it + " -> ";
                circles.insert(circle + next);
            } else if (state[next] == 0) {
                walk(next);
            }
        }
        way.pop_back();
        state[file] = 2;
    };
    for (const auto &[file, _] : includes)
        if (state[file] == 0)
            walk(file);
    for (const std::string &circle : circles)
        faults.push_back("circle: " + circle);

    for (const std::string &fault : faults)
        std::cerr << "includeorder: " << fault << '\n';
    if (!faults.empty())
        return 1;
    std::ofstream(argv[2]) << "ok\n";
    return 0;
}

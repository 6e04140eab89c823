#pragma once

// A class at one board: the children in the order they come, whose turn it is, and what each
// turn gave. It lives only in memory; nothing here reads or writes a file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rules {

// How a child is called on the board: a first name, or only an animal badge.
struct Child {
    std::string name;      // UTF-8; empty: the badge alone stands for the child
    int badge = 0;         // the row of levels::animalTable
    int language = -1;     // levels::Language's index, -1: the class's own
    bool absent = false;   // kept in the list, passed over
};

// One maze a child played in a turn.
struct TurnResult {
    int child = 0;
    std::string maze;      // the maze's number, or a teacher's file's name
    bool finished = false; // the turtle reached the exit (ESCI or the teacher ended it before)
    int turns = 0;         // rotations used
    int fewest = 0;        // the maze's proven minimum
    int bumps = 0;         // walls met, by the hand and the turtle
    bool star = false;     // the praise: at the minimum, without a bump
};

// A child's column of the tally: sums over the turns.
struct Tally {
    int mazes = 0;         // finished
    int turns = 0;
    int fewest = 0;
    int bumps = 0;
    int stars = 0;
    int turnsTaken = 0;    // turns given, finished or not
};

// Which maze a turn opens.
enum class Sequence {
    ThreeMazes,    // 1, 2, 3, 1, ...: the child's own count of turns
    OneNumber,     // the same number for everyone ("tutti al 4711")
    TeacherFile,   // the same teacher's file for everyone
    NextNew,       // the next generated maze each turn, from the number given
};

class ClassSession {
public:
    // Adds a child at the end of the line; returns its index, which stays.
    int add(Child child);
    const std::vector<Child> &children() const { return m_children; }
    void setAbsent(int child, bool absent);
    void rename(int child, std::string name);
    void setBadge(int child, int badge);
    void setLanguage(int child, int language);

    // The child whose turn it is; none before the first turn or when every child is absent.
    std::optional<int> current() const { return m_current; }
    // The turn goes to the next child present after the current one, round the list; the
    // first call gives it to the first present child. Returns the child, none if none is present.
    std::optional<int> passOn();
    // The child passOn() would give the turn to now.
    std::optional<int> following() const;
    // The current child is passed over without a turn recorded.
    std::optional<int> skip() { return passOn(); }
    // The current child's turn gave this: kept for that child (the turn passes on by passOn).
    // False before the first turn.
    bool record(TurnResult result);

    const std::vector<TurnResult> &turns() const { return m_turns; }
    Tally tally(int child) const;
    // How many turns a child has had, finished or not: the three mazes follow it.
    int turnsOf(int child) const;

    void setSequence(Sequence sequence, std::string value = {});
    Sequence sequence() const { return m_sequence; }
    const std::string &sequenceValue() const { return m_value; }
    // The maze the child's next turn opens: a number, or (TeacherFile) the file's path.
    std::string nextMaze(int child) const;

    // Everything goes: the list, the turns, the sequence.
    void clear();

private:
    std::vector<Child> m_children;
    std::vector<TurnResult> m_turns;
    std::vector<Tally> m_tallies;
    std::optional<int> m_current;
    Sequence m_sequence = Sequence::ThreeMazes;
    std::string m_value;
    int m_newMazes = 0;  // turns given under NextNew
};

// A field of a CSV file as a spreadsheet reads it safely: quoted when it holds a comma, a quote,
// a line break or a leading or trailing blank (quotes doubled); a field a spreadsheet would take
// for a formula (starting with = + - @, a tab or a carriage return) gets a leading apostrophe,
// the usual mark of text, before it is quoted.
std::string csvField(const std::string &text);
// True when csvField put the apostrophe in front.
bool csvFieldDefused(const std::string &text);

}  // namespace rules

/*
 * Keeps a class's turns in memory: who plays next, what each turn gave and which maze the next one
 * opens. A turn goes round as passOn, nextMaze, then record, which credits the current child and
 * moves the counts that nextMaze reads. Children and tallies are parallel lists under one index.
 * The CSV helpers at the end stand apart and touch no session.
 */
#include "rules/classsession.h"

#include <algorithm>
#include <charconv>

namespace rules {

int ClassSession::add(Child child)
{
    // The two lists must grow together; children are not removed singly, so an index holds until
    // clear.
    m_children.push_back(std::move(child));
    m_tallies.emplace_back();
    return static_cast<int>(m_children.size()) - 1;
}

void ClassSession::setAbsent(int child, bool absent)
{
    if (child < 0 || child >= static_cast<int>(m_children.size()))
        return;
    m_children[static_cast<std::size_t>(child)].absent = absent;
}

void ClassSession::rename(int child, std::string name)
{
    if (child >= 0 && child < static_cast<int>(m_children.size()))
        m_children[static_cast<std::size_t>(child)].name = std::move(name);
}

void ClassSession::setBadge(int child, int badge)
{
    if (child >= 0 && child < static_cast<int>(m_children.size()))
        m_children[static_cast<std::size_t>(child)].badge = badge;
}

void ClassSession::setLanguage(int child, int language)
{
    if (child >= 0 && child < static_cast<int>(m_children.size()))
        m_children[static_cast<std::size_t>(child)].language = language;
}

std::optional<int> ClassSession::following() const
{
    const int count = static_cast<int>(m_children.size());
    // With three children and the third current, from is 3 and the remainder brings the search
    // back to index 0.
    const int from = m_current ? *m_current + 1 : 0;
    // The full count of steps ends on the current child, who therefore plays again when alone in
    // being present.
    for (int i = 0; i < count; ++i) {
        const int next = (from + i) % count;
        if (!m_children[static_cast<std::size_t>(next)].absent)
            return next;
    }
    return std::nullopt;
}

std::optional<int> ClassSession::passOn()
{
    // When everyone is absent this also empties the current turn, and the next call starts from
    // the top of the list.
    m_current = following();
    return m_current;
}

bool ClassSession::record(TurnResult result)
{
    if (!m_current)
        return false;
    // Whatever child the caller filled in is overwritten by the current one.
    result.child = *m_current;
    Tally &tally = m_tallies[static_cast<std::size_t>(result.child)];
    ++tally.turnsTaken;
    // An unfinished maze adds its bumps and a turn taken, but not its rotations, so turns and
    // fewest stay comparable sums over the same mazes.
    if (result.finished) {
        ++tally.mazes;
        tally.turns += result.turns;
        tally.fewest += result.fewest;
        tally.stars += result.star ? 1 : 0;
    }
    tally.bumps += result.bumps;
    m_turns.push_back(std::move(result));
    if (m_sequence == Sequence::NextNew)
        ++m_newMazes;
    return true;
}

Tally ClassSession::tally(int child) const
{
    if (child < 0 || child >= static_cast<int>(m_tallies.size()))
        return {};
    return m_tallies[static_cast<std::size_t>(child)];
}

int ClassSession::turnsOf(int child) const { return tally(child).turnsTaken; }

void ClassSession::setSequence(Sequence sequence, std::string value)
{
    m_sequence = sequence;
    m_value = std::move(value);
    // Counting restarts even when the same sequence is set again, so NextNew begins at its number
    // once more.
    m_newMazes = 0;
}

std::string ClassSession::nextMaze(int child) const
{
    switch (m_sequence) {
    case Sequence::ThreeMazes:
        // No turns taken gives 1, two give 3, three give 1 again; an unknown child has an empty
        // tally and gets 1.
        return std::to_string(turnsOf(child) % 3 + 1);
    case Sequence::OneNumber:
    case Sequence::TeacherFile:
        return m_value;
    case Sequence::NextNew: {
        // The start stays 4 when the value does not begin with a number. From 10, after two
        // recorded turns, the next maze is 12.
        int first = 4;
        std::from_chars(m_value.data(), m_value.data() + m_value.size(), first);
        return std::to_string(first + m_newMazes);
    }
    }
    return "1";
}

void ClassSession::clear()
{
    // Each name's bytes are overwritten before they go: what the session held leaves no copy
    // behind in the memory the next allocation is handed.
    for (Child &child : m_children)
        std::fill(child.name.begin(), child.name.end(), '\0');
    m_children.clear();
    m_turns.clear();
    m_tallies.clear();
    m_current.reset();
    m_value.clear();
    m_newMazes = 0;
}

bool csvFieldDefused(const std::string &text)
{
    return !text.empty() && (text.front() == '=' || text.front() == '+' || text.front() == '-' || text.front() == '@' ||
                             text.front() == '\t' || text.front() == '\r');
}

std::string csvField(const std::string &text)
{
    // The apostrophe goes in before the quoting test, so it ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1".
    std::string field = csvFieldDefused(text) ? "'" + text : text;
    // The semicolon counts too, as some spreadsheets separate fields with it.
    const bool quoted = field.find_first_of(",\"\r\n;") != std::string::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted)
        return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace rules

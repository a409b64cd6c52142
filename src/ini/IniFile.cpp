// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini/IniFile.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

template <class Ch> bool isBlank(Ch c)
{
    // The blanks that the profile functions trim from both ends of a line; Ctrl-Z is an old end-of-file mark.
    return c == Ch(' ') || c == Ch('\t') || c == Ch('\v') || c == Ch('\f') || c == Ch(0x1A);
}

template <class Ch> std::basic_string_view<Ch> trimBlanks(std::basic_string_view<Ch> s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Finds the next CR or LF at or after pos; memchr keeps the scan of large 8-bit files close to a plain read.
std::size_t findLineEnd(std::string_view buf, std::size_t pos)
{
    const char* base = buf.data();
    const std::size_t n = buf.size();
    const void* lf = std::memchr(base + pos, '\n', n - pos);
    const std::size_t lfPos = lf ? static_cast<const char*>(lf) - base : n;
    const void* cr = std::memchr(base + pos, '\r', lfPos - pos);
    return cr ? static_cast<const char*>(cr) - base : lfPos;
}

std::size_t findLineEnd(std::u16string_view buf, std::size_t pos)
{
    const std::size_t n = buf.size();
    while (pos < n && buf[pos] != u'\r' && buf[pos] != u'\n')
        ++pos;
    return pos;
}

std::size_t findChar(std::string_view buf, char c, std::size_t pos)
{
    const void* hit = std::memchr(buf.data() + pos, c, buf.size() - pos);
    return hit ? static_cast<const char*>(hit) - buf.data() : std::string_view::npos;
}

std::size_t findChar(std::u16string_view buf, char16_t c, std::size_t pos)
{
    return buf.find(c, pos);
}

template <class Ch> Ch lowerChar(Ch c)
{
    return Ch(c | ((static_cast<unsigned>(c) - 'A' < 26u) << 5));
}

// Section and key names match without regard to ASCII letter case; hashing and comparing in place avoids a
// lower-cased copy of every name.
template <class Ch> struct NoCaseHash {
    std::size_t operator()(std::basic_string_view<Ch> s) const
    {
        std::size_t h = 1469598103934665603ull;
        for (Ch c : s)
            h = (h ^ static_cast<std::size_t>(lowerChar(c))) * 1099511628211ull;
        return h;
    }
};

template <class Ch> struct NoCaseEqual {
    bool operator()(std::basic_string_view<Ch> a, std::basic_string_view<Ch> b) const
    {
        if (a.size() != b.size())
            return false;
        if (a == b)
            return true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lowerChar(a[i]) != lowerChar(b[i]))
                return false;
        }
        return true;
    }
};

// An open-addressing table from names (views that outlive it) to line or section numbers; first insertion wins.
// Files are indexed on every open, so the table avoids a heap node per name.
template <class Ch> class NameTable {
public:
    using View = std::basic_string_view<Ch>;

    bool tryEmplace(View name, int value)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        const std::size_t hash = NoCaseHash<Ch>()(name);
        Slot* slot = probe(name, hash);
        if (slot->value >= 0)
            return false;
        *slot = Slot{name, hash, value};
        ++m_count;
        return true;
    }

    void reserve(std::size_t count)
    {
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        if (size > m_slots.size())
            rehash(size);
    }

    int find(View name) const
    {
        if (m_slots.empty())
            return -1;
        return const_cast<NameTable*>(this)->probe(name, NoCaseHash<Ch>()(name))->value;
    }

private:
    struct Slot {
        View name;
        std::size_t hash = 0;
        int value = -1;
    };

    Slot* probe(View name, std::size_t hash)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.value < 0 || (slot.hash == hash && NoCaseEqual<Ch>()(slot.name, name)))
                return &slot;
        }
    }

    void grow() { rehash(m_slots.empty() ? 16 : m_slots.size() * 2); }

    void rehash(std::size_t size)
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(size, Slot{});
        for (const Slot& slot : old) {
            if (slot.value >= 0)
                *probe(slot.name, slot.hash) = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

enum Eol : std::uint8_t { NoEol, Cr, Lf, CrLf };

template <class Ch> std::basic_string_view<Ch> eolText(Eol eol)
{
    static const Ch crlf[] = {Ch('\r'), Ch('\n')};
    switch (eol) {
    case Cr:
        return {crlf, 1};
    case Lf:
        return {crlf + 1, 1};
    case CrLf:
        return {crlf, 2};
    case NoEol:
        break;
    }
    return {};
}

// The file as a sequence of sections. A section stays a raw slice of the original text until a read or a write
// needs its lines; only then is it split into lines. Opening a large file therefore costs little more than finding
// its section headers, and saving copies untouched sections in one piece.
template <class Ch> class Doc {
public:
    using Str = std::basic_string<Ch>;
    using View = std::basic_string_view<Ch>;
    using Owner = std::conditional_t<std::is_same_v<Ch, char>, QByteArray, std::u16string>;

    // Names and lines are views into the owned text, so a document stays where it was built.
    Doc() = default;
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    enum Kind : std::uint8_t { Blank, Comment, Header, Entry };

    // A line's text lies in the original text or, once written, in `extra`; its line end is kept as a kind so that
    // a line can keep its own or take the file's.
    struct Line {
        std::uint32_t start;
        std::uint32_t len;
        std::int32_t next;
        Eol eol;
        bool inExtra;
    };

    struct Section {
        Section(std::size_t b, std::size_t e) : begin(b), end(e) {}
        std::size_t begin; // raw slice of the original text, header line included
        std::size_t end;
        bool raw = true;       // not yet split into lines (a new section is never raw)
        bool needsEol = false; // a raw slice without a final line end that now has a follower
        bool removed = false;  // deleted: written out as nothing
        View name;             // as its header gives it
        int head = -1;         // header line, once split
        int last = -1;
        int lastEntry = -1;
        NameTable<Ch> keys; // first line of each key
    };

    void parse(Owner owner, std::size_t offset)
    {
        m_owner = std::move(owner);
        // constData: the text is shared with the caller's copy and must not be detached.
        m_orig =
            View(reinterpret_cast<const Ch*>(std::as_const(m_owner).data()), static_cast<std::size_t>(m_owner.size()))
                .substr(offset);
        const std::size_t n = m_orig.size();
        const std::size_t firstEnd = findLineEnd(m_orig, 0);
        m_fileEol = firstEnd >= n ? CrLf : eolAt(firstEnd);

        // A header is a "[" with nothing but blanks between it and the start of its line.
        m_preambleEnd = n;
        m_sectionByName.reserve(n / 512 + 8);
        for (std::size_t pos = findChar(m_orig, Ch('['), 0); pos != View::npos;
             pos = findChar(m_orig, Ch('['), pos + 1)) {
            std::size_t lineStart = pos;
            while (lineStart > 0 && isBlank(m_orig[lineStart - 1]))
                --lineStart;
            if (lineStart > 0 && m_orig[lineStart - 1] != Ch('\n') && m_orig[lineStart - 1] != Ch('\r'))
                continue;
            if (m_sections.empty())
                m_preambleEnd = lineStart;
            else
                m_sections.back().end = lineStart;
            m_sections.emplace_back(lineStart, n);
            const std::size_t lineEnd = findLineEnd(m_orig, pos);
            m_sections.back().name = headerName(m_orig.substr(lineStart, lineEnd - lineStart));
            m_sectionByName.tryEmplace(m_sections.back().name, static_cast<int>(m_sections.size() - 1));
            pos = lineEnd == n ? n - 1 : lineEnd;
        }
    }

    View value(View section, View key)
    {
        const int id = findKey(section, key);
        if (id < 0)
            return {};
        const View t = trimBlanks(text(id));
        const std::size_t eq = t.find(Ch('='));
        if (eq == View::npos)
            return {};
        View v = trimBlanks(t.substr(eq + 1));
        if (v.size() >= 2 && (v.front() == Ch('"') || v.front() == Ch('\'')) && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    }

    bool setValue(View sectionArg, View keyArg, View value)
    {
        // Names are trimmed of the same blanks as the lines they are matched against, so that a name written is
        // the name read back (a TAB kept on the argument would add a second line that reads as the same key).
        const View section = trimBlanks(sectionArg);
        const View key = trimBlanks(keyArg);
        const int found = m_sectionByName.find(section);
        if (found < 0) {
            appendSection(section, key, value);
            return true;
        }
        Section& s = split(found);
        const int id = s.keys.find(key);
        if (id < 0) {
            addEntry(s, key, value);
            return true;
        }
        const View t = trimBlanks(text(id));
        const std::size_t eq = t.find(Ch('='));
        if (eq != View::npos && trimBlanks(t.substr(eq + 1)) == value)
            return false;
        // The key keeps its spelling from the file; the line keeps its own line end, or takes the file's.
        const View spelled = eq == View::npos ? t : trimBlanks(t.substr(0, eq));
        const std::size_t start = m_extra.size();
        m_extra.append(spelled);
        m_extra.push_back(Ch('='));
        m_extra.append(value);
        Line& line = m_lines[id];
        line.start = static_cast<std::uint32_t>(start);
        line.len = static_cast<std::uint32_t>(m_extra.size() - start);
        line.inExtra = true;
        if (line.eol == NoEol)
            line.eol = m_fileEol;
        modified = true;
        return true;
    }

    // The names of the sections in file order, each once (the first section of a name is the one read).
    std::vector<View> sectionNames() const
    {
        std::vector<View> names;
        for (std::size_t i = 0; i < m_sections.size(); ++i) {
            const Section& s = m_sections[i];
            if (!s.removed && m_sectionByName.find(s.name) == static_cast<int>(i))
                names.push_back(s.name);
        }
        return names;
    }

    // The keys of a section's entries in file order, each once, spelled as in the file.
    std::vector<View> keys(View section)
    {
        std::vector<View> out;
        const int index = m_sectionByName.find(trimBlanks(section));
        if (index < 0)
            return out;
        Section& s = split(index);
        for (int id = m_lines[s.head].next; id >= 0; id = m_lines[id].next) {
            const View t = text(id);
            if (classify(t) == Entry && s.keys.find(keyOf(t)) == id)
                out.push_back(keyOf(t));
        }
        return out;
    }

    // Removes the first section of that name: its header and every line up to the next header, comments and blank
    // lines included, as WritePrivateProfileString does with a null key. Every other byte stays.
    bool removeSection(View sectionArg)
    {
        const int index = m_sectionByName.find(trimBlanks(sectionArg));
        if (index < 0)
            return false;
        m_sections[index].removed = true;
        // The table has no erase: it is rebuilt, so that a later section of the same name becomes the one found.
        m_sectionByName = NameTable<Ch>();
        for (std::size_t i = 0; i < m_sections.size(); ++i) {
            if (!m_sections[i].removed)
                m_sectionByName.tryEmplace(m_sections[i].name, static_cast<int>(i));
        }
        m_lastSection = -1;
        modified = true;
        return true;
    }

    template <class Sink> void serialize(Sink&& sink) const
    {
        // Pieces that follow each other in the original text go out in one piece.
        const Ch* runStart = nullptr;
        const Ch* runEnd = nullptr;
        auto take = [&](View piece) {
            if (piece.empty())
                return;
            if (piece.data() == runEnd) {
                runEnd += piece.size();
                return;
            }
            if (runStart)
                sink(runStart, static_cast<std::size_t>(runEnd - runStart));
            runStart = piece.data();
            runEnd = piece.data() + piece.size();
        };
        take(m_orig.substr(0, m_preambleEnd));
        if (m_preambleNeedsEol)
            take(eolText<Ch>(m_fileEol));
        for (const Section& s : m_sections) {
            if (s.removed)
                continue;
            if (s.raw) {
                take(m_orig.substr(s.begin, s.end - s.begin));
                if (s.needsEol)
                    take(eolText<Ch>(m_fileEol));
                continue;
            }
            for (int id = s.head; id >= 0; id = m_lines[id].next) {
                const Line& l = m_lines[id];
                take(text(id));
                if (l.eol == NoEol)
                    continue;
                const bool ownEol = !l.inExtra && l.eol == eolAt(l.start + l.len);
                take(ownEol ? m_orig.substr(l.start + l.len, l.eol == CrLf ? 2 : 1) : eolText<Ch>(l.eol));
            }
        }
        if (runStart)
            sink(runStart, static_cast<std::size_t>(runEnd - runStart));
    }

    std::size_t sizeHint() const { return m_orig.size() + m_extra.size() + 16; }

    bool modified = false;

private:
    Eol eolAt(std::size_t pos) const
    {
        if (pos >= m_orig.size())
            return NoEol;
        if (m_orig[pos] == Ch('\n'))
            return Lf;
        if (m_orig[pos] != Ch('\r'))
            return NoEol;
        return pos + 1 < m_orig.size() && m_orig[pos + 1] == Ch('\n') ? CrLf : Cr;
    }

    View text(int id) const
    {
        const Line& l = m_lines[id];
        return (l.inExtra ? View(m_extra) : m_orig).substr(l.start, l.len);
    }

    static View headerName(View line)
    {
        View t = trimBlanks(line).substr(1);
        const std::size_t close = t.find(Ch(']'));
        if (close != View::npos)
            t = t.substr(0, close);
        return trimBlanks(t);
    }

    static Kind classify(View t)
    {
        std::size_t i = 0;
        while (i < t.size() && isBlank(t[i]))
            ++i;
        if (i == t.size())
            return Blank;
        if (t[i] == Ch('['))
            return Header;
        if (t[i] == Ch(';'))
            return Comment;
        return Entry;
    }

    static View keyOf(View line)
    {
        const View t = trimBlanks(line);
        const std::size_t eq = t.find(Ch('='));
        return eq == View::npos ? t : trimBlanks(t.substr(0, eq));
    }

    int newLine(std::uint32_t start, std::uint32_t len, Eol eol, bool inExtra)
    {
        m_lines.push_back(Line{start, len, -1, eol, inExtra});
        return static_cast<int>(m_lines.size() - 1);
    }

    // Splits a raw section into lines and indexes its keys (the first of each name wins).
    Section& split(int index)
    {
        Section& s = m_sections[index];
        if (!s.raw)
            return s;
        s.raw = false;
        s.keys.reserve((s.end - s.begin) / 24 + 4);
        std::size_t pos = s.begin;
        while (pos < s.end) {
            const std::size_t lineEnd = findLineEnd(m_orig, pos);
            const Eol eol = eolAt(lineEnd);
            const View t = m_orig.substr(pos, lineEnd - pos);
            const Kind kind = s.head < 0 ? Header : classify(t);
            const int id =
                newLine(static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(lineEnd - pos), eol, false);
            if (s.head < 0)
                s.head = id;
            else
                m_lines[s.last].next = id;
            s.last = id;
            if (kind == Entry) {
                s.lastEntry = id;
                s.keys.tryEmplace(keyOf(t), id);
            }
            pos = lineEnd + (eol == CrLf ? 2 : eol == NoEol ? 0 : 1);
        }
        // A section appended behind this one already gave its last line a line end.
        if (s.needsEol && m_lines[s.last].eol == NoEol)
            m_lines[s.last].eol = m_fileEol;
        s.needsEol = false;
        return s;
    }

    View store(View text)
    {
        m_names.emplace_back(text);
        return m_names.back();
    }

    // Inserts a line after `after`; a line that gains a follower but had no line end (the file's last) gets one.
    int insertAfter(Section& s, int after, View content)
    {
        const std::size_t start = m_extra.size();
        m_extra.append(content);
        // The new line takes the file's line end, except that a lone CR right before an empty line ending in LF
        // would read as one CRLF and swallow that line: it becomes CRLF there. The choice depends only on the line
        // that follows, which a later insertion behind the new line keeps, so a batch and single calls agree.
        Eol eol = m_fileEol;
        const int follower = m_lines[after].next;
        if (eol == Cr && follower >= 0 && m_lines[follower].len == 0 && m_lines[follower].eol == Lf)
            eol = CrLf;
        const int id =
            newLine(static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(content.size()), eol, true);
        if (m_lines[after].eol == NoEol)
            m_lines[after].eol = m_fileEol;
        m_lines[id].next = m_lines[after].next;
        m_lines[after].next = id;
        if (s.last == after)
            s.last = id;
        modified = true;
        return id;
    }

    void addEntry(Section& s, View key, View value)
    {
        Str line;
        line.reserve(key.size() + 1 + value.size());
        line.append(key);
        line.push_back(Ch('='));
        line.append(value);
        const int id = insertAfter(s, s.lastEntry >= 0 ? s.lastEntry : s.head, line);
        s.lastEntry = id;
        s.keys.tryEmplace(store(key), id);
    }

    // A new section goes at the end of the file, after a line end if the file lacks a final one.
    void appendSection(View name, View key, View value)
    {
        if (!m_sections.empty()) {
            Section& lastSection = m_sections.back();
            if (lastSection.raw) {
                const Ch lastChar = m_orig[lastSection.end - 1];
                lastSection.needsEol = lastChar != Ch('\n') && lastChar != Ch('\r');
            } else if (m_lines[lastSection.last].eol == NoEol) {
                m_lines[lastSection.last].eol = m_fileEol;
            }
        } else if (m_preambleEnd > 0) {
            const Ch lastChar = m_orig[m_preambleEnd - 1];
            m_preambleNeedsEol = lastChar != Ch('\n') && lastChar != Ch('\r');
        }
        Str header;
        header.reserve(name.size() + 2);
        header.push_back(Ch('['));
        header.append(name);
        header.push_back(Ch(']'));
        const std::size_t start = m_extra.size();
        m_extra.append(header);
        Section s(m_orig.size(), m_orig.size());
        s.raw = false;
        s.head = s.last =
            newLine(static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(header.size()), m_fileEol, true);
        s.name = store(name);
        m_sections.push_back(std::move(s));
        m_sectionByName.tryEmplace(m_sections.back().name, static_cast<int>(m_sections.size() - 1));
        addEntry(m_sections.back(), key, value);
    }

    int findKey(View section, View key)
    {
        // Batches read many keys of one section in a row: the last section found is tried first.
        const View name = trimBlanks(section);
        if (m_lastSection < 0 || name != m_lastSectionName) {
            const int found = m_sectionByName.find(name);
            if (found < 0)
                return -1;
            m_lastSection = found;
            m_lastSectionName = Str(name);
        }
        return split(m_lastSection).keys.find(trimBlanks(key));
    }

    Owner m_owner;
    View m_orig;
    Str m_extra;
    std::deque<Str> m_names; // names that a write added; the maps hold views of them
    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
    NameTable<Ch> m_sectionByName; // first section of each name
    int m_lastSection = -1;
    Str m_lastSectionName;
    std::size_t m_preambleEnd = 0;
    bool m_preambleNeedsEol = false;
    Eol m_fileEol = CrLf;
};

std::string_view asView(QByteArrayView v)
{
    return std::string_view(v.data(), static_cast<std::size_t>(v.size()));
}

std::u16string_view units(const QString& s)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

} // namespace

struct IniFile::Impl {
    EightBit form = EightBit::Utf8;
    QByteArray prefix;   // byte-order mark, written back as it was
    QByteArray trailing; // an odd last byte of a UTF-16 file, kept so that nothing is lost
    std::variant<Doc<char>, Doc<char16_t>> doc;

    std::u16string toUnits(QByteArrayView bytes) const
    {
        // A name to look up: bytes that are not valid UTF-8 become U+FFFD and match only that.
        const std::optional<QString> exact = decode8Exact(bytes, form);
        return std::u16string(units(exact ? *exact : decode8(bytes, form)));
    }
    QByteArray fromUnits(std::u16string_view units) const
    {
        return encode8(QStringView(units.data(), static_cast<qsizetype>(units.size())), form);
    }
};

IniFile::IniFile(EightBit form) : d(std::make_unique<Impl>())
{
    d->form = form;
    std::get<Doc<char>>(d->doc).parse(QByteArray(), 0);
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::fromBytes(const QByteArray& content, EightBit form)
{
    IniFile file;
    Impl& d = *file.d;
    d.form = form;
    if (content.startsWith("\xFF\xFE")) {
        d.prefix = content.left(2);
        const qsizetype units = (content.size() - 2) / 2;
        std::u16string text(static_cast<std::size_t>(units), u'\0');
        const auto* raw = reinterpret_cast<const unsigned char*>(content.constData() + 2);
        for (qsizetype i = 0; i < units; ++i)
            text[static_cast<std::size_t>(i)] = static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
        if ((content.size() - 2) % 2)
            d.trailing = content.right(1);
        d.doc.emplace<Doc<char16_t>>().parse(std::move(text), 0);
        return file;
    }
    const std::size_t bom = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    d.prefix = content.left(static_cast<qsizetype>(bom));
    d.doc.emplace<Doc<char>>().parse(content, bom);
    return file;
}

QByteArray IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        const std::string_view v = doc->value(asView(section), asView(key));
        return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
    }
    auto& doc = std::get<Doc<char16_t>>(d->doc);
    return d->fromUnits(doc.value(d->toUnits(section), d->toUnits(key)));
}

IniResult IniFile::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    QString why = refusalReason(section, key, value);
    if (!why.isEmpty())
        return IniResult::refused(std::move(why));
    bool changed = false;
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        changed = doc->setValue(asView(section), asView(key), asView(value));
    } else {
        // A UTF-16 file holds text, not bytes: what is not valid in the caller's 8-bit form has no text to write,
        // and replacing it with U+FFFD would store something else than was asked.
        const std::optional<QString> s = decode8Exact(section, d->form);
        const std::optional<QString> k = decode8Exact(key, d->form);
        const std::optional<QString> v = decode8Exact(value, d->form);
        if (!s || !k || !v) {
            return IniResult::refused(QCoreApplication::translate(
                                          "IniFile", "refused: the %1 is not valid UTF-8, so it cannot be written into "
                                                     "a UTF-16 file")
                                          .arg(!s   ? QCoreApplication::translate("IniFile", "section name")
                                               : !k ? QCoreApplication::translate("IniFile", "key")
                                                    : QCoreApplication::translate("IniFile", "value")));
        }
        auto& wide = std::get<Doc<char16_t>>(d->doc);
        changed = wide.setValue(units(*s), units(*k), units(*v));
    }
    return IniResult{changed ? IniResult::Written : IniResult::Unchanged, {}};
}

IniResult IniFile::removeSection(QByteArrayView section)
{
    QString why = refusalReason(section, {}, {});
    if (!why.isEmpty())
        return IniResult::refused(std::move(why));
    bool removed = false;
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        removed = doc->removeSection(asView(section));
    } else {
        // A name that is not valid UTF-8 names no section of a UTF-16 file.
        const std::optional<QString> s = decode8Exact(section, d->form);
        removed = s && std::get<Doc<char16_t>>(d->doc).removeSection(units(*s));
    }
    return IniResult{removed ? IniResult::Written : IniResult::Unchanged, {}};
}

QList<QByteArray> IniFile::sectionNames() const
{
    QList<QByteArray> out;
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        for (std::string_view name : doc->sectionNames())
            out.append(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
        return out;
    }
    for (std::u16string_view name : std::get<Doc<char16_t>>(d->doc).sectionNames())
        out.append(d->fromUnits(name));
    return out;
}

QList<QByteArray> IniFile::keys(QByteArrayView section) const
{
    QList<QByteArray> out;
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        for (std::string_view key : doc->keys(asView(section)))
            out.append(QByteArray(key.data(), static_cast<qsizetype>(key.size())));
        return out;
    }
    auto& doc = std::get<Doc<char16_t>>(d->doc);
    for (std::u16string_view key : doc.keys(d->toUnits(section)))
        out.append(d->fromUnits(key));
    return out;
}

QByteArray IniFile::toBytes() const
{
    QByteArray out = d->prefix;
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        out.reserve(out.size() + static_cast<qsizetype>(doc->sizeHint()));
        doc->serialize([&](const char* p, std::size_t n) { out.append(p, static_cast<qsizetype>(n)); });
        return out;
    }
    const auto& doc = std::get<Doc<char16_t>>(d->doc);
    out.reserve(out.size() + static_cast<qsizetype>(doc.sizeHint()) * 2 + 1);
    doc.serialize([&](const char16_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            out.append(static_cast<char>(p[i] & 0xFF));
            out.append(static_cast<char>(p[i] >> 8));
        }
    });
    out.append(d->trailing);
    return out;
}

bool IniFile::isModified() const
{
    return std::visit([](const auto& doc) { return doc.modified; }, d->doc);
}

QString IniFile::refusalReason(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    auto hasBreak = [](QByteArrayView v) { return v.contains('\r') || v.contains('\n') || v.contains('\0'); };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value))
        return QCoreApplication::translate(
            "IniFile", "refused: a section, key or value may not hold a line break or a NUL character");
    if (section.contains(']'))
        return QCoreApplication::translate("IniFile", "refused: a section name may not hold ']'");
    // A key that the reader would take for something else would write a line that reads back as another key, a
    // section header or a comment.
    const std::string_view k = trimBlanks(asView(key));
    if (key.contains('='))
        return QCoreApplication::translate("IniFile", "refused: a key may not hold '='");
    if (!k.empty() && (k.front() == '[' || k.front() == ';'))
        return QCoreApplication::translate("IniFile", "refused: a key may not begin with '[' or ';'");
    return {};
}

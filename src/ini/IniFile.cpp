#include "ini/IniFile.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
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

template <class Ch> std::basic_string_view<Ch> trimSpaces(std::basic_string_view<Ch> s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] == Ch(' '))
        ++b;
    while (e > b && s[e - 1] == Ch(' '))
        --e;
    return s.substr(b, e - b);
}

template <class Ch> std::basic_string<Ch> lowerAscii(std::basic_string_view<Ch> s)
{
    std::basic_string<Ch> out(s);
    for (Ch& c : out) {
        if (c >= Ch('A') && c <= Ch('Z'))
            c = Ch(c + ('a' - 'A'));
    }
    return out;
}

// Finds the next CR or LF at or after pos; memchr keeps the scan of large 8-bit files close to a plain read.
std::size_t findLineEnd(const std::string& buf, std::size_t pos)
{
    const char* base = buf.data();
    const std::size_t n = buf.size();
    const void* lf = std::memchr(base + pos, '\n', n - pos);
    const std::size_t lfPos = lf ? static_cast<const char*>(lf) - base : n;
    const void* cr = std::memchr(base + pos, '\r', lfPos - pos);
    return cr ? static_cast<const char*>(cr) - base : lfPos;
}

std::size_t findLineEnd(const std::u16string& buf, std::size_t pos)
{
    const std::size_t n = buf.size();
    while (pos < n && buf[pos] != u'\r' && buf[pos] != u'\n')
        ++pos;
    return pos;
}

template <class Ch> class Doc {
public:
    using Str = std::basic_string<Ch>;
    using View = std::basic_string_view<Ch>;

    enum Kind : std::uint8_t { Blank, Comment, Header, Entry };

    // A line is a slice of buf; rewritten and new lines point into text appended behind the original content, so
    // untouched lines are never copied until the file is written out.
    struct Line {
        std::size_t start;
        std::size_t len;
        std::size_t eolStart;
        std::uint32_t eolLen;
        Kind kind;
        int next;
    };

    struct Section {
        Section(int headerLine, bool isNew) : header(headerLine), indexed(isNew) {}
        int header;
        int lastEntry = -1; // -1 while the section holds no entry line
        bool indexed;       // a section this object created has nothing to index
        std::unordered_map<Str, int> keys; // lower-cased key -> first line holding it
    };

    void parse(View content)
    {
        buf.assign(content);
        const std::size_t n = buf.size();
        std::size_t pos = 0;
        int current = -1;
        lines.reserve(n / 24 + 4);
        while (pos < n) {
            const std::size_t end = findLineEnd(buf, pos);
            std::uint32_t eolLen = 0;
            if (end < n) {
                eolLen = (buf[end] == Ch('\r') && end + 1 < n && buf[end + 1] == Ch('\n')) ? 2 : 1;
            }
            const int id = appendLine(pos, end - pos, end, eolLen);
            Line& line = lines[id];
            line.kind = classify(id);
            if (line.kind == Header) {
                current = static_cast<int>(sections.size());
                sections.emplace_back(id, false);
                sectionByName.try_emplace(lowerAscii(headerName(text(id))), current);
            } else if (line.kind == Entry && current >= 0) {
                sections[current].lastEntry = id;
            }
            pos = end + eolLen;
        }
        // The file's line end is that of its first line; CRLF when no line has one yet.
        if (!lines.empty() && lines.front().eolLen > 0) {
            fileEolStart = lines.front().eolStart;
            fileEolLen = lines.front().eolLen;
        } else {
            fileEolStart = buf.size();
            fileEolLen = 2;
            buf.push_back(Ch('\r'));
            buf.push_back(Ch('\n'));
        }
    }

    Str value(View section, View key)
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
        return Str(v);
    }

    bool setValue(View sectionArg, View keyArg, View value)
    {
        const View section = trimSpaces(sectionArg);
        const View key = trimSpaces(keyArg);
        const auto found = sectionByName.find(lowerAscii(section));
        if (found == sectionByName.end()) {
            Str header;
            header.reserve(section.size() + 2);
            header.push_back(Ch('['));
            header.append(section);
            header.push_back(Ch(']'));
            const int sectionIndex = static_cast<int>(sections.size());
            const int headerLine = insertAfter(tail, header, Header);
            sections.emplace_back(headerLine, true);
            sectionByName.emplace(lowerAscii(section), sectionIndex);
            addEntry(sectionIndex, key, value);
            return true;
        }
        Section& s = sections[found->second];
        index(s);
        const auto k = s.keys.find(lowerAscii(key));
        if (k == s.keys.end()) {
            addEntry(found->second, key, value);
            return true;
        }
        const int id = k->second;
        const View t = trimBlanks(text(id));
        const std::size_t eq = t.find(Ch('='));
        if (eq != View::npos && trimBlanks(t.substr(eq + 1)) == value)
            return false;
        // The key keeps its spelling from the file; the line keeps its own line end.
        const View spelled = eq == View::npos ? t : trimBlanks(t.substr(0, eq));
        Str line;
        line.reserve(spelled.size() + 1 + value.size());
        line.append(spelled);
        line.push_back(Ch('='));
        line.append(value);
        replaceText(id, line);
        if (lines[id].eolLen == 0)
            giveFileEol(id);
        modified = true;
        return true;
    }

    Str serialize() const
    {
        Str out;
        out.reserve(buf.size() + 64);
        // Consecutive slices that are contiguous in buf are copied in one go.
        std::size_t runStart = 0;
        std::size_t runEnd = 0;
        auto take = [&](std::size_t start, std::size_t len) {
            if (len == 0)
                return;
            if (start == runEnd) {
                runEnd += len;
                return;
            }
            out.append(buf, runStart, runEnd - runStart);
            runStart = start;
            runEnd = start + len;
        };
        for (int id = head; id >= 0; id = lines[id].next) {
            const Line& l = lines[id];
            take(l.start, l.len);
            take(l.eolStart, l.eolLen);
        }
        out.append(buf, runStart, runEnd - runStart);
        return out;
    }

    bool modified = false;

private:
    View text(int id) const { return View(buf).substr(lines[id].start, lines[id].len); }

    static View headerName(View line)
    {
        View t = trimBlanks(line).substr(1);
        const std::size_t close = t.find(Ch(']'));
        if (close != View::npos)
            t = t.substr(0, close);
        return trimBlanks(t);
    }

    Kind classify(int id) const
    {
        const View t = text(id);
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

    int appendLine(std::size_t start, std::size_t len, std::size_t eolStart, std::uint32_t eolLen)
    {
        const int id = static_cast<int>(lines.size());
        lines.push_back(Line{start, len, eolStart, eolLen, Blank, -1});
        if (tail >= 0)
            lines[tail].next = id;
        else
            head = id;
        tail = id;
        return id;
    }

    void replaceText(int id, View content)
    {
        lines[id].start = buf.size();
        lines[id].len = content.size();
        buf.append(content);
    }

    void giveFileEol(int id)
    {
        lines[id].eolStart = fileEolStart;
        lines[id].eolLen = static_cast<std::uint32_t>(fileEolLen);
    }

    // Inserts a new line after `after` (-1: at the end of an empty file); a line that gains a follower but had no
    // line end of its own (the file's last line) gets the file's.
    int insertAfter(int after, View content, Kind kind)
    {
        const int id = static_cast<int>(lines.size());
        lines.push_back(Line{buf.size(), content.size(), fileEolStart, static_cast<std::uint32_t>(fileEolLen), kind,
                             -1});
        buf.append(content);
        if (after < 0) {
            lines[id].next = head;
            head = id;
        } else {
            if (lines[after].eolLen == 0)
                giveFileEol(after);
            lines[id].next = lines[after].next;
            lines[after].next = id;
        }
        if (lines[id].next < 0)
            tail = id;
        modified = true;
        return id;
    }

    void addEntry(int sectionIndex, View key, View value)
    {
        Section& s = sections[sectionIndex];
        Str line;
        line.reserve(key.size() + 1 + value.size());
        line.append(key);
        line.push_back(Ch('='));
        line.append(value);
        const int id = insertAfter(s.lastEntry >= 0 ? s.lastEntry : s.header, line, Entry);
        s.lastEntry = id;
        if (s.indexed)
            s.keys.try_emplace(lowerAscii(key), id);
    }

    void index(Section& s)
    {
        if (s.indexed)
            return;
        s.indexed = true;
        for (int id = lines[s.header].next; id >= 0 && lines[id].kind != Header; id = lines[id].next) {
            if (lines[id].kind != Entry)
                continue;
            const View t = trimBlanks(text(id));
            const std::size_t eq = t.find(Ch('='));
            s.keys.try_emplace(lowerAscii(eq == View::npos ? t : trimBlanks(t.substr(0, eq))), id);
        }
    }

    int findKey(View section, View key)
    {
        const auto found = sectionByName.find(lowerAscii(trimSpaces(section)));
        if (found == sectionByName.end())
            return -1;
        Section& s = sections[found->second];
        index(s);
        const auto k = s.keys.find(lowerAscii(trimSpaces(key)));
        return k == s.keys.end() ? -1 : k->second;
    }

    Str buf;
    std::vector<Line> lines;
    int head = -1;
    int tail = -1;
    std::vector<Section> sections;
    std::unordered_map<Str, int> sectionByName; // first section of each lower-cased name
    std::size_t fileEolStart = 0;
    std::size_t fileEolLen = 2;
};

std::string_view asView(QByteArrayView v)
{
    return std::string_view(v.data(), static_cast<std::size_t>(v.size()));
}

} // namespace

struct IniFile::Impl {
    EightBit form = EightBit::Utf8;
    QByteArray prefix;   // byte-order mark, written back as it was
    QByteArray trailing; // an odd last byte of a UTF-16 file, kept so that nothing is lost
    std::variant<Doc<char>, Doc<char16_t>> doc;

    std::u16string toUnits(QByteArrayView bytes) const
    {
        const QString s = decode8(bytes, form);
        return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
    }
    QByteArray fromUnits(const std::u16string& units) const
    {
        return encode8(QStringView(units.data(), static_cast<qsizetype>(units.size())), form);
    }
};

IniFile::IniFile(EightBit form) : d(std::make_unique<Impl>())
{
    d->form = form;
    std::get<Doc<char>>(d->doc).parse({});
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::fromBytes(const QByteArray& content, EightBit form)
{
    IniFile file(form);
    Impl& d = *file.d;
    if (content.startsWith("\xFF\xFE")) {
        d.prefix = content.left(2);
        const qsizetype units = (content.size() - 2) / 2;
        std::u16string text(static_cast<std::size_t>(units), u'\0');
        const auto* raw = reinterpret_cast<const unsigned char*>(content.constData() + 2);
        for (qsizetype i = 0; i < units; ++i)
            text[static_cast<std::size_t>(i)] = static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
        if ((content.size() - 2) % 2)
            d.trailing = content.right(1);
        Doc<char16_t> doc;
        doc.parse(text);
        d.doc = std::move(doc);
        return file;
    }
    QByteArrayView body(content);
    if (content.startsWith("\xEF\xBB\xBF")) {
        d.prefix = content.left(3);
        body = body.sliced(3);
    }
    std::get<Doc<char>>(d.doc).parse(asView(body));
    return file;
}

QByteArray IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        const std::string v = doc->value(asView(section), asView(key));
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
        auto& wide = std::get<Doc<char16_t>>(d->doc);
        changed = wide.setValue(d->toUnits(section), d->toUnits(key), d->toUnits(value));
    }
    return IniResult{changed ? IniResult::Written : IniResult::Unchanged, {}};
}

QByteArray IniFile::toBytes() const
{
    if (auto* doc = std::get_if<Doc<char>>(&d->doc)) {
        const std::string body = doc->serialize();
        QByteArray out;
        out.reserve(d->prefix.size() + static_cast<qsizetype>(body.size()));
        out.append(d->prefix);
        out.append(body.data(), static_cast<qsizetype>(body.size()));
        return out;
    }
    const std::u16string body = std::get<Doc<char16_t>>(d->doc).serialize();
    QByteArray out = d->prefix;
    out.reserve(out.size() + static_cast<qsizetype>(body.size()) * 2 + 1);
    for (char16_t u : body) {
        out.append(static_cast<char>(u & 0xFF));
        out.append(static_cast<char>(u >> 8));
    }
    out.append(d->trailing);
    return out;
}

bool IniFile::isModified() const
{
    return std::visit([](const auto& doc) { return doc.modified; }, d->doc);
}

QString IniFile::refusalReason(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    auto hasBreak = [](QByteArrayView v) {
        return v.contains('\r') || v.contains('\n') || v.contains('\0');
    };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value))
        return QStringLiteral("refused: a section, key or value may not hold a line break or a NUL character");
    if (section.contains(']'))
        return QStringLiteral("refused: a section name may not hold ']'");
    // A key that the reader would take for something else would write a line that reads back as another key, a
    // section header or a comment.
    const std::string_view k = trimBlanks(asView(key));
    if (key.contains('='))
        return QStringLiteral("refused: a key may not hold '='");
    if (!k.empty() && (k.front() == '[' || k.front() == ';'))
        return QStringLiteral("refused: a key may not begin with '[' or ';'");
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzz target over the INI engine: a file and a sequence of reads and writes, applied one call at a time (the file
// parsed again before every call, as ReadIniValue and WriteIniValue do) and as one batch (one parsed copy). It checks
//   - that both give the same results and the same bytes;
//   - that an accepted write reads back as written (trimmed of blanks, one pair of quotes removed);
//   - that a write leaves every byte outside its own section as it was, and that parsing the file again gives the
//     lines the write meant (no line end joins the bytes after it);
//   - for 8-bit files, that every result and every byte matches the plain model of tests/ini/IniModel.h;
//   - that parsing and writing back an untouched file gives its bytes.
// A failed check prints the case and aborts; the sanitizers catch the rest.
//
// Input: operation lines, then a line "%%", then the file's bytes up to the end of the input.
//   g<TAB>SECTION<TAB>KEY             a read
//   s<TAB>SECTION<TAB>KEY<TAB>VALUE   a write; the value is the rest of the line and may hold tabs and CR
//   1252                              (first line only) texts are Windows-1252, not UTF-8
// Other lines are ignored. Without "%%" the whole input is operations on a missing (empty) file.

#include "ini/IniFile.h"
#include "ini/IniModel.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct Op {
    bool write;
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

struct Input {
    EightBit form = EightBit::Utf8;
    QList<Op> ops;
    QByteArray file;
};

constexpr int kMaxOps = 48;

Input parse(const QByteArray& data)
{
    Input in;
    qsizetype opsEnd = data.size();
    if (data.startsWith("%%\n")) {
        opsEnd = 0;
        in.file = data.mid(3);
    } else if (const qsizetype sep = data.indexOf("\n%%\n"); sep >= 0) {
        opsEnd = sep;
        in.file = data.mid(sep + 4);
    }
    const QList<QByteArray> lines = data.left(opsEnd).split('\n');
    for (qsizetype i = 0; i < lines.size() && in.ops.size() < kMaxOps; ++i) {
        const QByteArray& line = lines[i];
        if (i == 0 && line == "1252") {
            in.form = EightBit::Windows1252;
            continue;
        }
        const QList<QByteArray> f = line.split('\t');
        if (line.startsWith("g\t") && f.size() == 3) {
            in.ops.append({false, f[1], f[2], {}});
        } else if (line.startsWith("s\t") && f.size() >= 4) {
            in.ops.append({true, f[1], f[2], line.mid(2 + f[1].size() + 1 + f[2].size() + 1)});
        }
    }
    return in;
}

[[noreturn]] void failed(const char* what, const Input& in, int step, const QByteArray& got = {},
                         const QByteArray& expected = {})
{
    std::fprintf(stderr, "ini-fuzz: %s (operation %d)\n  file: %s\n", what, step,
                 in.file.toPercentEncoding().constData());
    for (const Op& op : in.ops) {
        std::fprintf(stderr, "  %s %s / %s%s%s\n", op.write ? "set" : "get", op.section.toPercentEncoding().constData(),
                     op.key.toPercentEncoding().constData(), op.write ? " = " : "",
                     op.value.toPercentEncoding().constData());
    }
    std::fprintf(stderr, "  got:      %s\n  expected: %s\n", got.toPercentEncoding().constData(),
                 expected.toPercentEncoding().constData());
    std::abort();
}

QByteArray readBack(const QByteArray& value)
{
    QByteArray v = inimodel::trimmed(value);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// The part of an 8-bit file that a write of `section` may change: from the header line of the first section of that
// name to the next header line; an empty range at the end when there is none.
std::pair<qsizetype, qsizetype> sectionRange(const QByteArray& file, const QByteArray& section)
{
    const QByteArray name = inimodel::trimmed(section);
    qsizetype pos = 0;
    qsizetype begin = -1;
    for (const inimodel::Model::Line& line : inimodel::Model::split(file)) {
        const QByteArray t = inimodel::trimmed(line.text);
        if (t.startsWith('[')) {
            if (begin >= 0)
                return {begin, pos};
            QByteArray h = t.mid(1);
            if (h.contains(']'))
                h = h.left(h.indexOf(']'));
            if (inimodel::sameName(inimodel::trimmed(h), name))
                begin = pos;
        }
        pos += line.text.size() + line.eol.size();
    }
    return begin >= 0 ? std::pair{begin, file.size()} : std::pair{file.size(), file.size()};
}

struct Step {
    QByteArray read;                                 // what a get returned
    IniResult::Status status = IniResult::Unchanged; // what a set returned
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input in = parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const bool wide = in.file.startsWith("\xFF\xFE");
    // A UTF-8 byte-order mark stays in front of the file; the model sees the text behind it.
    const qsizetype bom = !wide && in.file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray prefix = in.file.left(bom);

    if (IniFile::fromBytes(in.file, in.form).toBytes() != in.file)
        failed("an untouched file did not write back as it was", in, -1, IniFile::fromBytes(in.file, in.form).toBytes(),
               in.file);

    // One call at a time.
    QList<Step> single;
    QByteArray bytes = in.file;
    std::optional<inimodel::Model> model;
    if (!wide)
        model.emplace(in.file.mid(bom));
    for (int i = 0; i < in.ops.size(); ++i) {
        const Op& op = in.ops[i];
        IniFile file = IniFile::fromBytes(bytes, in.form);
        Step step;
        if (!op.write) {
            step.read = file.value(op.section, op.key);
            if (model && step.read != model->value(op.section, op.key))
                failed("a read differs from the model", in, i, step.read, model->value(op.section, op.key));
            single.append(step);
            continue;
        }
        const IniResult result = file.setValue(op.section, op.key, op.value);
        step.status = result.status;
        single.append(step);
        if (!result.ok()) {
            if (result.status != IniResult::Refused || result.message.isEmpty())
                failed("a write failed without being refused", in, i);
            if (file.toBytes() != bytes)
                failed("a refused write changed the file", in, i, file.toBytes(), bytes);
            if (model && !inimodel::refused(op.section, op.key, op.value))
                failed("a write the rules allow was refused", in, i, result.message.toUtf8());
            continue;
        }
        if (inimodel::refused(op.section, op.key, op.value))
            failed("a write the rules refuse was accepted", in, i);
        const QByteArray after = file.toBytes();
        if (result.status == IniResult::Unchanged && after != bytes)
            failed("a write reported as Unchanged changed the file", in, i, after, bytes);
        const QByteArray back = IniFile::fromBytes(after, in.form).value(op.section, op.key);
        if (back != readBack(op.value))
            failed("a write does not read back", in, i, back, readBack(op.value));
        if (model) {
            const bool changed = model->setValue(op.section, op.key, op.value);
            if (changed != (result.status == IniResult::Written))
                failed("Written or Unchanged differs from the model", in, i);
            if (after != prefix + model->bytes())
                failed("a write differs from the model", in, i, after, prefix + model->bytes());
            if (inimodel::Model::split(after.mid(bom)) != model->lines())
                failed("the lines written do not read back as those lines", in, i, after);
            auto [begin, end] = sectionRange(bytes.mid(bom), op.section);
            begin += bom;
            end += bom;
            if (!after.startsWith(bytes.left(begin)) || !after.endsWith(bytes.mid(end)) ||
                after.size() < begin + (bytes.size() - end))
                failed("a write changed bytes outside its section", in, i, after, bytes);
        }
        bytes = after;
    }

    // One batch.
    IniFile batch = IniFile::fromBytes(in.file, in.form);
    for (int i = 0; i < in.ops.size(); ++i) {
        const Op& op = in.ops[i];
        if (!op.write) {
            const QByteArray got = batch.value(op.section, op.key);
            if (got != single[i].read)
                failed("a batch read differs from a single call", in, i, got, single[i].read);
            continue;
        }
        const IniResult result = batch.setValue(op.section, op.key, op.value);
        if (result.status != single[i].status)
            failed("a batch write's result differs from a single call's", in, i, result.message.toUtf8());
    }
    if (batch.toBytes() != bytes)
        failed("the batch's bytes differ from single calls'", in, static_cast<int>(in.ops.size()), batch.toBytes(),
               bytes);
    return 0;
}

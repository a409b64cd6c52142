// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/OptionEdits.h"

QList<OptionEdit> followUpEdits(const OptionEdit& edit)
{
    if (edit.control == u"server_site_name_com")
        return {{QStringLiteral("levelname"), QStringLiteral("Index.vnk")}};
    // Only checking excludes: clearing either box leaves the other as it is.
    if (edit.control == u"listen" && edit.checked)
        return {{QStringLiteral("server"), {}, false}};
    if (edit.control == u"server" && edit.checked)
        return {{QStringLiteral("listen"), {}, false}};
    return {};
}

bool followUpsComeFirst(const OptionEdit& edit)
{
    const LaunchField* field = findLaunchField(edit.control);
    return field && field->kind != FieldKind::Check;
}

QStringList applyOptionEdit(LaunchOptions& options, const OptionEdit& edit)
{
    const LaunchField* field = findLaunchField(edit.control);
    if (!field)
        return {};
    if (field->kind == FieldKind::Check) {
        if (options.isChecked(edit.control) == edit.checked)
            return {};
        options.setChecked(edit.control, edit.checked);
    } else {
        if (options.text(edit.control) == edit.text)
            return {};
        options.setText(edit.control, edit.text);
    }
    QStringList followed;
    for (const OptionEdit& next : followUpEdits(edit)) {
        followed += applyOptionEdit(options, next);
        followed += next.control;
    }
    QStringList written =
        followUpsComeFirst(edit) ? followed + QStringList{edit.control} : QStringList{edit.control} + followed;
    written.removeDuplicates();
    return written;
}

LaunchOptions restoreOptions(const LaunchOptions& stored)
{
    // Each field is read after the reactions of the fields before it have stored their values, so a reaction's write
    // is what a later field reads back, in the order the window restores them.
    LaunchOptions store = stored;
    LaunchOptions restored;
    for (const LaunchField* field : restoreOrder()) {
        const QString control = field->controlName();
        const OptionEdit edit{control, store.text(control), store.isChecked(control)};
        for (const QString& written : applyOptionEdit(restored, edit)) {
            store.setText(written, restored.text(written));
            store.setChecked(written, restored.isChecked(written));
        }
    }
    return restored;
}

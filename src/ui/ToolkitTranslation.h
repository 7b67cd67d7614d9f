// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class QCoreApplication;

// The toolkit's own texts (a field's context menu, a message box's buttons) in the language in
// force, from Qt's translations; nothing of Qt's for English or a language Qt has none for.
// The modifiers of the menus' shortcuts ("Ctrl", "Shift") are the catalogue's in every
// language, so that a menu names a key as the keys list does.
void InstallToolkitTranslation(QCoreApplication& app);

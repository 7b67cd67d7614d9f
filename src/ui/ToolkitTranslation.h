// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class QCoreApplication;

// The toolkit's own texts (a field's context menu, a message box's buttons) in the language in
// force, from Qt's translations; nothing for English or a language Qt has none for.
void InstallToolkitTranslation(QCoreApplication& app);

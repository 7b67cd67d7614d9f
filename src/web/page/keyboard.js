// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The keys the page takes wherever the focus is: F10 and Alt for the menu bar, the menus'
// Alt letters and shortcuts, the focus going round the form, and the keys that pace a flight.

function wireKeys() {
  let altAlone = false;
  document.addEventListener('keydown', (event) => {
    if ($('MessageBox').open) return;
    altAlone = event.key === 'Alt';
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      enterMenuBar();
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey) {
      const item = barItems().find((i) => i.dataset.key === event.key.toLowerCase());
      if (item) {
        event.preventDefault();
        if (!$('MenuBar').contains(document.activeElement)) focusBeforeMenu = document.activeElement;
        item.focus();
        if (item.getAttribute('aria-haspopup')) openMenu(true, item);
        else item.click();
        return;
      }
    }
    // The focus goes round the form as on the desktop: from the canvas back to RESET.
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      const first = $('Command1'), last = $('Picture1');
      if (!event.shiftKey && event.target === last) {
        event.preventDefault();
        first.focus();
      } else if (event.shiftKey && event.target === first) {
        event.preventDefault();
        last.focus();
      }
      return;
    }
    // The menus' shortcuts (the picture saved and copied), wherever the focus is.
    const chosen = shortcutOf(event);
    if (chosen) {
      event.preventDefault();
      if (!chosen.disabled) chosen.click();
      return;
    }
    // Keys that no control takes: those that pace a flight.
    const target = event.target;
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (target instanceof HTMLInputElement || $('MenuBar').contains(target) || target.closest('dialog')) return;
    const pace = { p: 'P', P: 'P', '.': '.', s: 'S', S: 'S' }[event.key];
    if (pace) {
      event.preventDefault();
      call('bowshot_pace_key', pace.charCodeAt(0));
    }
  });
  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone) {
      event.preventDefault();
      if ($('MenuBar').contains(document.activeElement)) leaveMenuBar();
      else enterMenuBar();
    }
    altAlone = false;
  });
}

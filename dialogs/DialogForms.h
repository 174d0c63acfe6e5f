#pragma once

// The dialogs subsystem's registrations with the main frame: the section
// palette of the palette pane. Called once at start-up, after the main
// window's own forms.

namespace dialog_forms {
void RegisterDialogForms();
// Installs the dialogs the frame and the offer's save ask through (the
// program only: tests install their recorders).
void InstallDialogs();
}

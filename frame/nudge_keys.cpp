/*
 * Moves an overlay one pixel per nudge key by changing its Top or Left, unless a text entry of the
 * form has the focus.
 */
#include "frame/nudge_keys.h"
#include "vcl/forms.h"

void nudgeOverlay(const TForm &form, TControl &overlay, int key) {
  if (form.textEntryFocused())
    return;
  switch (key) {
  case 'D':
    overlay.setTop(overlay.Top() + 1);
    break;
  case 'U':
    overlay.setTop(overlay.Top() - 1);
    break;
  case 'Q':
    overlay.setLeft(overlay.Left() - 1);
    break;
  case 'P':
    overlay.setLeft(overlay.Left() + 1);
    break;
  default:
    break;
  }
}

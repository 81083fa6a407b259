#include "app/game/tips/tips_ui.h"

namespace ProjectApp {

void TipsUI::OnOpen(const Payload& text) {
  if (!text_content) return CtrlCloseUI();
  const std::string* line = text.TryAs<std::string>();
  text_content->SetText(line ? *line : "");
  // Without its rise the line closes at once: left open, it would drop every later line.
  if (!tra_rise) return CtrlCloseUI();
  tra_rise->Play({this, &TipsUI::CtrlCloseUI});
}

void TipsUIRealize::OnBind() {
  text_content = ui->com_tipContent->text_content;
  tra_rise = ui->com_tipContent->tra_rise;
}

}  // namespace ProjectApp

#include "purchase_direct/U_Preview.h"

namespace keldo {

TF_Preview::TF_Preview(TComponent* owner) : TForm(owner) {}
void TF_Preview::Execute(TppReport*) {}
void TF_Preview::FormShow(TObject*) {}
void TF_Preview::NumEdit1Enter(TObject*) {}
void TF_Preview::NumEdit1Exit(TObject*) {}
void TF_Preview::NumEdit1KeyDown(TObject*, Word&, TShiftState) {}
void TF_Preview::ppViewer1PageChange(TppViewer*) {}
void TF_Preview::ppViewer1StatusChange(TppViewer*) {}
void TF_Preview::SpeedButton3Click(TObject*) {}
void TF_Preview::SpeedButton4Click(TObject*) {}
void TF_Preview::SpeedButton5Click(TObject*) {}
void TF_Preview::SpeedButton6Click(TObject*) {}
void TF_Preview::B_ImprimeClick(TObject*) {}
void TF_Preview::B_SairClick(TObject*) {}
void TF_Preview::AdrockComboBox1Change(TObject*) {}
void TF_Preview::Imprime1Click(TObject*) {}
void TF_Preview::Irparapgina1Click(TObject*) {}
void TF_Preview::Zoom1Click(TObject*) {}
void TF_Preview::Sair1Click(TObject*) {}

}  // namespace keldo

// Construction and destruction of the drawing window. The bodies of its other members live
// with the code of their topic (rendering, selection, layers, tools, files ...).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/settings/Data_Cote.h"
#include "model/texts/Objet_String_Lines.h"
#include "model/undo/Undo_Objets.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/FreedMemory.h"
#include "platform/text/StyledText.h"
#include "platform/ui/DesktopTextArea.h"

#include <QCoreApplication>

// Every field starts at the value the window's state is defined with: zero, false, empty or
// nil unless given otherwise. The constructor then copies the application's settings and sets
// the pixel scale; the window stays hidden.
WDessin::WDessin(QWidget* parent)
    : QWidget(parent)
    // Document content, file and undo state
    , Liste_Objet()
    , Dim_Liste(0)
    , Liste_Selected { 0 } // element 0 only
    , NbSelected(0)
    , Nb_groupe(0)
    , Tab_Layers()
    , Actif_Layer(0)
    , Layers_Layout(0) // one element, nil
    , Activ_Layout(0)
    , Views_stored()
    , Largeur_Dessin_initiale(0)
    , Hauteur_Dessin_initiale(0)
    , Largeur_Dessin(0)
    , Hauteur_Dessin(0)
    , w_Data_Prefs()
    , w_Data_Cote()
    , MyFile()
    , WName()
    , Fl_Fichiermodifie(false)
    , Fl_ObjetModif(false)
    , Fl_DoPeriodicSave(false)
    , Fl_ModifieBase(false)
    , Fl_Base_Relevee(false)
    , Actived_Time(0)
    , Elapsed_Time(0)
    , Last_Time(0)
    , Array_UndoData()
    , Array_RedoData()
    , p_indexTabUndo(0)
    , Undo_Dim_Liste(0)
    , Is_WLibrary(false)
    , PictPath()
    , Couleur_Fond(0)
    , GlobalPathFile()
    , fichier_a_lireOLD()
    , MyGroup2D()
    , Undo_Layers()
    , Undo_Layers_Layout(0) // one element, nil
    , Undo_Objet(0) // one element, nil
    , Undo_deltax(0)
    , Undo_deltay(0)
    , Undo_Nb_Groupe(0)
    , Undo_ScaleFactor(0)
    // View, display and rendering cache
    , Coef_Zoom(0.0)
    , deltax(0.0)
    , deltay(0.0)
    , hiDPI_scale(1)
    , sensitivity(3.0)
    , dx_origine(0.0)
    , dy_origine(0.0)
    , w_mode_display(0)
    , fl_pDarkMode(false)
    , w_LineCap(1)
    , w_LineJoin(3)
    , WPict()
    , WP_Coef_Zoom(0.0)
    , fl_need_update_wPict(false)
    , WP_deltax(0)
    , WP_deltay(0)
    , WP_nbObj(0)
    , WP_NbSelected(0)
    , WP_NumLSelected(-2)
    , WP_TabUndo(0)
    , WP_Print_dx(0)
    , WP_Print_dy(0)
    , WP_DarkMode(false)
    , WP_WholeOffsets(false)
    , WP_Generation(0)
    , WP_EditedText(0)
    , XPre(0)
    , YPre(0)
    , fl_Draw_Zero(false)
    , fl_Draw_NewHandle(true)
    , Fl_MouseInEditField1(false)
    , Fl_PopUpMenu(false)
    , Fl_isActive(false)
    , FlCanvas2Down(false)
    , FlCanvas3Down(false)
    , FlCanvas4Down(false)
    , FlCanvas5Down(false)
    , Fl_DoDessin(false)
    , fl_updatePMZoom(false)
    , Num_Displayed(0)
    , Orig_X(0.0)
    , Orig_Y(0.0)
    , BoundRectMinx(0.0)
    , BoundRectMiny(0.0)
    , BoundRectMaxx(0.0)
    , BoundRectMaxy(0.0)
    // Tool sequence and pointer state
    , MMouseDown(0)
    , Fl_ClicClicLocal(false)
    , Objet_Drag(0)
    , Fl_Create(false)
    , Fl_KeyOptionDown(false)
    , Fl_KeyShiftDown(false)
    , Fl_DoubleClick(false)
    , fl_scale_selected(false)
    , Pr_LSize(0.0)
    , Firstx(0.0)
    , Firsty(0.0)
    , Lastx(0.0)
    , Lasty(0.0)
    , Fl_Arc(false)
    , Fl_Polygone(false)
    , Fl_Spline(false)
    , Fl_DoObjPara(false)
    , Fl_CoteS(false)
    , Fl_CoteM(false)
    , Fl_Cote_Angulaire(false)
    , Fl_CoteRD(false)
    , Clic_x1(0.0)
    , Clic_y1(0.0)
    , Clic_x2(0.0)
    , Clic_y2(0.0)
    , sensx(0.0)
    , sensy(0.0)
    , CoteM_X_Precedent(0.0)
    , CoteM_Y_Precedent(0.0)
    , Fl_ToolRotation(0)
    , angleRotation(0.0)
    , Fl_DuplicCircular(false)
    , Fl_SelectSpecial(false)
    , Fl_PasteSpecial(false)
    , code_KeyDown(0)
    , dMoveArrow(0.0)
    , NumStringEdit(0)
    , NbPartsToDivide(0)
    , regPoly_nbSides(6)
    , regPoly_modeDrawing(0)
    , regPoly_XValue(0.0)
    , regPoly_XType(0)
    , nbSeg(2)
    , extr_X(0.0)
    , extr_Y(0.0)
    , Fl_Plan(false)
    , fl_AttrFreeLine(-1)
    , DLineStep(0.0)
    , sideType(0)
    , topType(0)
    // Snapping and constraint state
    , FlTrouvePoint(false)
    , type_Attirance(0)
    , Last_Attirant(0)
    , First_Attirant(0)
    , FlDes_Ancrage(false)
    , AccrocheCarre(0.0)
    , Last_Attirant2(0)
    , Tab_Attir_PointX { -1.0, -1.0, -1.0 }
    , Tab_Attir_PointY { -1.0, -1.0, -1.0 }
    , Tab_Attir_PointVide { true, true, true }
    , Fl_Tab_Attir_Point(false)
    , Fl_Perpendiculaire(false)
    , Fl_Tangente(false)
    , Ref_Perp(0)
    , Ref_Perp_Abs(0)
    , Ref_Perp_Poly(0)
    , Fl_SelectWALayers(false)
    , Fl_AttirWALayers(false)
    // Scripting, printing and PDF state
    , GlobalScript1(0.0)
    , GlobalScript2(0.0)
    , GlobalScript3(0.0)
    , GlobalScript4(0.0)
    , GlobalScript5(0.0)
    , GlobalScript6(0.0)
    , GlobalScript7(0.0)
    , GlobalScript8(0.0)
    , GlobalScript9(0.0)
    , GlobalScript10(0.0)
    , GblScriptString1()
    , GblScriptString2()
    , GblScriptString3()
    , GblScriptString4()
    , GblScriptString5()
    , UserInput1()
    , UserInput2()
    , UserInput3()
    , UserInput4()
    , UserInput5()
    , UserInput6()
    , UserInput7()
    , UserInput8()
    , UserInput9()
    , UserInput10()
    , Last_Object_Script(0)
    , Cahier_Fl_NPage(false)
    , Cahier_Fl_Sauf1(false)
    , Cahier_Intitule()
    , Cahier_Number(0)
    , Cahier_Position(0)
    , Cahier_Intitule2()
    , MySetupString()
    , PageW(0.0)
    , PageH(0.0)
    , PageW_m(0.0)
    , PageH_m(0.0)
    , Print_dx(0)
    , Print_dy(0)
    , nb_pages_H(-1.0)
    , nb_pages_V(-1.0)
    , fl_onePage(false)
    , fl_drawingPrintArea(false)
    , fl_AnnotatePDF(false)
    , pdfGbl()
    , Liste_PDFPages()
    , pdfOffsetY(0.0)
    , pdfHPage(0.0)
    , pdfTextesOmis(0)
    , pdfTextesIncomplets(0)
    // Controls, made when the window is built and owned by it; null until then
    , Canvas1(nullptr)
    , PopupMenuZoom(nullptr)
    , ScrollBar1(nullptr)
    , ScrollBar2(nullptr)
    , Canvas2(nullptr)
    , Canvas3(nullptr)
    , Canvas4(nullptr)
    , Canvas5(nullptr)
    , EditField1(nullptr)
    , topRuler(nullptr)
    , leftRuler(nullptr)
    , Originator(nullptr)
    , RbScript1()
    , TimerPeriodicSave()
    , TimerKeypressed()
    , Canvas6(nullptr)
    , Canvas7(nullptr)
    , PopupMenu1(nullptr)
    , Command_Input(8) // elements 0 to 8
    , Command_Label(nullptr)
    , data_Labels(8) // elements 0 to 8
    , Canvas8(nullptr)
    , TextField1(nullptr)
    , mCachedTA(std::make_unique<vk::DesktopTextArea>())
    , lTextEdit(std::make_unique<vk::DesktopTextArea>())
    , TimerHideScrollBar()
    , EditField_NoStyled(nullptr)
    , Canvas9(nullptr)
{
    // The window's own settings records, copies of the application's defaults, so that a
    // change on either side leaves the other alone. Start-up makes the defaults before any
    // window; a window made without them (a tool or a test that skips start-up) keeps the
    // built-in defaults of new records rather than failing.
    w_Data_Cote = vk::Ref<Data_Cote>::make();
    if (Module1::Gbl_Data_Cote)
        w_Data_Cote->Affecte(Module1::Gbl_Data_Cote);
    w_Data_Prefs = vk::Ref<Data_Prefs>::make();
    if (Module1::Gbl_Data_Prefs)
        w_Data_Prefs->Affecte(Module1::Gbl_Data_Prefs);

    Calcul_hiDPI_scale();

    // The frame and then the controls, both of which read the settings copies. The opening
    // event comes last, but from the creator: it makes the window the front drawing, a shared
    // reference that exists only once the constructor has returned (Module1::New_Dessin).
    Layout();
    CreateControls();
}

// The members give up every reference the window holds; Qt deletes the child controls. Only
// the window's last holder gets here: closing the window only hides it.
WDessin::~WDessin()
{
    // A window activated without a holder of its own is the front drawing without being held.
    if (Module1::Dessin_Courant.get() == this)
        Module1::Dessin_Courant = nullptr;
    // Once the members and controls have gone too, what the drawing held goes back to the
    // system rather than stay with the program: the undo's links to its objects, the runs its
    // texts left waiting for texts written alike and the RTF openings of their styles, the block
    // pool's slabs its objects were carved from, and the free pages of the general heap.
    // That waits for the program to be left alone: the next opening, or the user's next action,
    // does not pay for it.
    vk::ReturnMemoryOfAGoneDrawingWhenIdle([] {
        Undo_Objets::Oublie_Liens_Perdus();
        TexteLignes::Oublie_Textes_Perdus();
        vk::StyledText::ForgetKeptOpenings();
    });
}

// The pixel scale of the cached picture and the rulers' pictures: 2 while anti-aliasing is on
// (the picture is then drawn at twice the resolution and scaled down) or on a screen whose
// scale factor is not exactly 1, else 1.
void WDessin::Calcul_hiDPI_scale()
{
    hiDPI_scale = (Module1::Fl_AntiAliasing || devicePixelRatioF() != 1.0) ? 2 : 1;
}

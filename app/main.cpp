#include "frm_velmora.h"
#include "qt_form_services.h"
#include "velmora_window.h"
#include "wiring.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::VelmoraWindow window;
    velmora::QtFormServices services(window);
    velmora::frmVelmora form(services);
    velmora::Bind(window, form);
    velmora::Show(window);
    return application.exec();
}

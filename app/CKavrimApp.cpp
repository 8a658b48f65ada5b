#include "app/CKavrimApp.h"

#include "app/CKavrimDlg.h"

CKavrimApp::CKavrimApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("kavrim");
}

int CKavrimApp::InitInstance()
{
    CKavrimDlg dlg;
    dlg.exec();
    return 0;
}

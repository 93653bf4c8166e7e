// Every resource, command, control and message id of the program, in one
// place. Included by the resource script and by the C++ code.
//
// Prefixes: IDR_ menus, IDD_ dialogs, IDS_ strings, IDB_ bitmaps, IDI_
// icons, IDC_ controls, ID_ commands, TNM_ program window messages.
#pragma once

// Icons and bitmaps.
#define IDI_PROGRAM     128
#define IDB_VOICE       137
#define IDB_TRUETYPE    138
#define IDI_TRAY_ALL    161  // tray icon of display group 0; 162..165 follow
#define IDI_TRAY_SECRET 162
#define IDI_TRAY_GROUP1 163
#define IDI_TRAY_GROUP2 164
#define IDI_TRAY_GROUP3 165
#define IDB_CHECK_ON    166
#define IDB_CHECK_OFF   168

// Menus.
#define IDR_TRAY_MENU  130
#define IDR_MEMO_MENU  131
#define IDR_BLINK_MENU 132

// Dialogs.
#define IDD_ABOUT        141
#define IDD_STYLE_SAVE   143
#define IDD_VOICE_RECORD 145
#define IDD_INPUT_ASSIST 140  // the editor's input-assist bar
#define IDD_PRP_COLOR    149  // the property sheet's pages
#define IDD_PRP_POS      150
#define IDD_PRP_EDGE     151
#define IDD_PRP_FONT     152
#define IDD_PRP_STYLE    153
#define IDD_PRP_ALARM    154
#define IDD_PRP_ETC      159

// Strings.
#define IDS_STAMP_FORMAT    103  // "%Y/%m/%d %a %H:%M"
#define IDS_CALENDAR_FORMAT 104
#define IDS_SAMPLE_TEXT     105
#define IDS_NUMBER_SPLICE   106
#define IDS_MERGED_TITLE    107  // the balloon of a merge with the other PC's save
#define IDS_MERGED_MEMOS    108  // "%1" added, "%2" changed, "%3" deleted, "%4" changed on both sides
#define IDS_MERGED_STYLES   109
#define IDS_DATE_ERROR      65063  // "日付に誤りがあります": the alarm page's leave check
#define IDS_APP_TITLE       57344  // "Tacknote": the profile's program key

// Controls.
#define IDC_ABOUT_HELP        1030
#define IDC_ABOUT_VERSION     1029  // "タックノート　Ver x.y.z", from VERSION
#define IDC_STYLE_NAME        1026
#define IDC_STYLE_USE_FOR_NEW 1028
#define IDC_VOICE_RECORD      1119
#define IDC_VOICE_PROGRESS    1121

// The property sheet's pages.
#define IDC_PRP_LINE_SPACING   1131  // the layout page's sliders
#define IDC_PRP_MARGIN_X       1132
#define IDC_PRP_MARGIN_Y       1133
#define IDC_PRP_STYLE_NAME     1088  // the style page
#define IDC_PRP_STYLE_TEMPLATE 1087
#define IDC_PRP_STYLE_IMAGE    1125
#define IDC_PRP_STYLE_BROWSE   1126
#define IDC_PRP_STYLE_SAMPLE   1127
#define IDC_PRP_IMAGE_FILE     1122  // the reference-files page
#define IDC_PRP_LINK_FILE      1123
#define IDC_PRP_VOICE_FILE     1124
#define IDC_ALARM_NONE         1106  // the alarm page: the kind radios 1106..1110
#define IDC_ALARM_ONCE         1107
#define IDC_ALARM_YEARLY       1108
#define IDC_ALARM_MONTHLY      1109
#define IDC_ALARM_WEEKDAYS     1110
#define IDC_ALARM_TIME_ON      1112
#define IDC_ALARM_YEAR         1090  // the date and time combos 1090..1094
#define IDC_ALARM_MONTH        1091
#define IDC_ALARM_DAY          1092
#define IDC_ALARM_HOUR         1093
#define IDC_ALARM_MINUTE       1094
#define IDC_ALARM_PATTERN      1129

// The input-assist bar. The string resources with the same ids are the
// prompts shown while the mouse is over the control (a tool tip after
// "\n").
#define IDC_CALENDAR_DAY      1081   // every day cell of the calendar
#define IDC_CALENDAR_HEADER   65535  // the weekday headers
#define IDC_ASSIST_SPIN       1098
#define IDC_ASSIST_MONTH      1100
#define IDC_ASSIST_ALARM_SYNC 1111
#define IDC_ASSIST_STRINGS    1118

// Application commands: tray menu, the common part of the memo menu, and
// the main window's command table.
#define ID_EXIT               32771
#define ID_NEW_TEXT           32772
#define ID_NEW_CLIPBOARD      32773
#define ID_NEW_BITMAP         32775
#define ID_VIEW_LOG           32781
#define ID_PIN_ALL            32789
#define ID_UNPIN_ALL          32790
#define ID_HELP_CONTENTS      32791
#define ID_ABOUT              32794
#define ID_OPTIONS            32796
#define ID_NEW_CAPTURE        32798
#define ID_HIDE_ALL           32823
#define ID_ARRANGE_POS_LEFT   32834  // also "SortAuto" + ID_ARRANGE_POS_LEFT
#define ID_ARRANGE_POS_RIGHT  32835
#define ID_ARRANGE_TEXT_LEFT  32836
#define ID_ARRANGE_TEXT_RIGHT 32837
#define ID_STYLE_MODIFY       32847
#define ID_NEW_VOICE          32864
#define ID_HIDDEN_NONE        32871
#define ID_EXPORT_ALL         32872
#define ID_SHOW_GROUP_ALL     32878  // display group 0; 32879..32882 follow
#define ID_SHOW_GROUP_SECRET  32879
#define ID_SHOW_GROUP_1       32880
#define ID_SHOW_GROUP_2       32881
#define ID_SHOW_GROUP_3       32882
#define ID_SEARCH             32884
#define ID_HIDDEN_FIRST       35000  // one item per hidden memo
#define ID_HIDDEN_LAST        35499

// The eight actions: tray click action, hotkey identifiers and the
// notetrigger message identifiers ("TaskIcon" + 32802).
#define ID_ACTION_NEW_TEXT     32802
#define ID_ACTION_NEW_CLIP     32803
#define ID_ACTION_NEW_CAPTURE  32804
#define ID_ACTION_NEW_VOICE    32805
#define ID_ACTION_SHOW_HIDE    32806
#define ID_ACTION_ACTIVATE_ALL 32807
#define ID_ACTION_ARRANGE      32808
#define ID_ACTION_NEXT_GROUP   32809
#define ID_ACTION_FIRST        ID_ACTION_NEW_TEXT
#define ID_ACTION_LAST         ID_ACTION_NEXT_GROUP

// Memo commands (memo and blink menus, keys, mouse).
#define ID_MEMO_DUPLICATE       32774
#define ID_MEMO_EDIT            32776
#define ID_MEMO_CLIP_TO_MEMO    32777
#define ID_MEMO_PICTURE         32778
#define ID_MEMO_DELETE_LOG      32779
#define ID_MEMO_DELETE          32780
#define ID_MEMO_TEXT_TO_CLIP    32782
#define ID_MEMO_TEXT_ADD_CLIP   32783
#define ID_MEMO_ADDRESS_NONE    32784
#define ID_STYLE_SAVE           32785
#define ID_MEMO_TEXT_TO_FILE    32786
#define ID_MEMO_PIN             32810
#define ID_MEMO_EFFECT_PLAIN    32811  // textEffect 0..2
#define ID_MEMO_EFFECT_RAISED   32812
#define ID_MEMO_EFFECT_SUNKEN   32813
#define ID_MEMO_PLACE_NORMAL    32814  // placement 0..2
#define ID_MEMO_PLACE_TOP       32815
#define ID_MEMO_PLACE_DESKTOP   32816
#define ID_MEMO_SIZE_MANUAL     32817  // sizeMode 0..2
#define ID_MEMO_SIZE_TEXT       32818
#define ID_MEMO_SIZE_PICTURE    32819
#define ID_MEMO_HIDE            32824
#define ID_MEMO_TRANSPARENT     32831
#define ID_MEMO_SHOW_COMMENT    32832
#define ID_MEMO_PICTURE_TO_CLIP 32833
#define ID_ALARM_CONFIRM        32838
#define ID_ALARM_REMIND         32839
#define ID_MEMO_PROP_COLOR      32840
#define ID_MEMO_PROP_FONT       32841
#define ID_MEMO_PROP_FRAME      32842
#define ID_MEMO_PROP_LAYOUT     32843
#define ID_MEMO_PROP_ALARM      32844
#define ID_STYLE_COPY           32845
#define ID_STYLE_PASTE          32846
#define ID_MEMO_PLAY_VOICE      32865
#define ID_MEMO_RECORD_VOICE    32866
#define ID_MEMO_VOICE           32868
#define ID_MEMO_LINK            32869
#define ID_MEMO_RUN_LINK        32870
#define ID_MEMO_GROUP_COMMON    32873  // group 0..4
#define ID_MEMO_GROUP_SECRET    32874
#define ID_MEMO_GROUP_1         32875
#define ID_MEMO_GROUP_2         32876
#define ID_MEMO_GROUP_3         32877
#define ID_MEMO_REMEMBER_POS    32883
#define ID_MEMO_PRINT           32885
#define ID_MEMO_CHECKBOXES      32888
#define ID_HELP                 57670  // the sheets' help command
#define ID_ADDRESS_FIRST        35500  // address items of the memo menu
#define ID_ADDRESS_LAST         35999

// The memo editor: its frame's menu and accelerators, its toolbars (the
// button list of each and its images share the id), its controls, and its
// commands. A command's prompt, and after a "\n" its tooltip, is the
// string with the command's id.
#define IDR_EDITOR            129  // menu and accelerator table
#define IDR_EDITOR_MAIN_BAR   133  // toolbars: button list (type RT_TOOLBAR_LIST) and images
#define IDR_EDITOR_EDIT_BAR   134
#define IDR_EDITOR_STYLE_BAR  136
#define RT_TOOLBAR_LIST       241    // version 1, image width, height, count, ids (0 a separator)
#define IDC_EDITOR_STYLES     1117   // the style selector in the style toolbar
#define IDC_EDITOR_TEXT       59648  // the text view, the frame's pane
#define ID_EDITOR_HELP        32792
#define ID_EDITOR_MACRO_HELP  32793
#define ID_EDITOR_SAVE_CLOSE  32848
#define ID_EDITOR_SAVE_NEXT   32849
#define ID_EDITOR_CLOSE       32850
#define ID_EDITOR_TIMESTAMP   32851
#define ID_EDITOR_MAIN_BAR    32856  // bars: bar id and the command that shows or hides it
#define ID_EDITOR_EDIT_BAR    32857
#define ID_EDITOR_STYLE_BAR   32858
#define ID_EDITOR_ASSIST_BAR  32859
#define ID_EDITOR_STATUS_BAR  59393
#define ID_EDITOR_ASSIST_FILE 32863
#define ID_EDITOR_HALF_WIDTH  32886
#define ID_EDITOR_FULL_WIDTH  32887
#define ID_EDIT_CLEAR         57632
#define ID_EDIT_COPY          57634
#define ID_EDIT_CUT           57635
#define ID_EDIT_PASTE         57637
#define ID_EDIT_SELECT_ALL    57642
#define ID_EDIT_UNDO          57643
#define IDS_IDLE_PROMPT       57345  // the status bar's message pane when nothing is pointed at
#define IDS_INDICATOR_KANA    59142  // the lock-key panes of the status bar
#define IDS_INDICATOR_CAPS    59143
#define IDS_INDICATOR_NUM     59144
#define IDS_INDICATOR_SCROLL  59145

// The colour, font and frame pages of the property sheet.
#define IDC_COLOR_BACK                     1001  // the two target buttons
#define IDC_COLOR_TEXT                     1002
#define IDC_COLOR_RED                      1003  // the sliders
#define IDC_COLOR_GREEN                    1004
#define IDC_COLOR_BLUE                     1005
#define IDC_COLOR_DIALOG                   1012
#define IDC_COLOR_SWATCH_FIRST             1100  // swatch of palette entry i is 1100 + i
#define IDC_COLOR_SWATCH_LAST              1115
#define IDC_COLOR_SYSTEM                   1117
#define IDC_FONT_FACE                      1001
#define IDC_FONT_STYLE                     1002
#define IDC_FONT_SIZE                      1003
#define IDC_FONT_STRIKE                    1004
#define IDC_FONT_UNDERLINE                 1005
#define IDC_FONT_EFFECT                    1102
#define IDS_SYSCOLOR_DESKTOP               65028  // the system colour list; 65028..65048
#define IDS_SYSCOLOR_APP_WORKSPACE         65029
#define IDS_SYSCOLOR_WINDOW                65030
#define IDS_SYSCOLOR_WINDOW_TEXT           65031
#define IDS_SYSCOLOR_MENU                  65032
#define IDS_SYSCOLOR_MENU_TEXT             65033
#define IDS_SYSCOLOR_ACTIVE_CAPTION        65034
#define IDS_SYSCOLOR_INACTIVE_CAPTION      65035
#define IDS_SYSCOLOR_CAPTION_TEXT          65036
#define IDS_SYSCOLOR_INACTIVE_CAPTION_TEXT 65037
#define IDS_SYSCOLOR_ACTIVE_BORDER         65038
#define IDS_SYSCOLOR_INACTIVE_BORDER       65039
#define IDS_SYSCOLOR_WINDOW_FRAME          65040
#define IDS_SYSCOLOR_SCROLL_BAR            65041
#define IDS_SYSCOLOR_BUTTON_FACE           65042
#define IDS_SYSCOLOR_BUTTON_SHADOW         65043
#define IDS_SYSCOLOR_BUTTON_TEXT           65044
#define IDS_SYSCOLOR_BUTTON_HIGHLIGHT      65045
#define IDS_SYSCOLOR_GRAY_TEXT             65046
#define IDS_SYSCOLOR_HIGHLIGHT             65047
#define IDS_SYSCOLOR_HIGHLIGHT_TEXT        65048
#define IDS_FONT_STYLE_REGULAR             65049  // the style list of the font page
#define IDS_FONT_STYLE_BOLD                65050
#define IDS_FONT_STYLE_ITALIC              65051
#define IDS_FONT_STYLE_BOLD_ITALIC         65052

// The options sheet: its seven pages and their controls.
#define IDD_OPT_WAVE_FILE        146   // "時報・アラーム"
#define IDD_OPT_FORMAT           147   // "入力支援"
#define IDD_OPT_HOTKEY           148   // "ホットキー"
#define IDD_OPT_COUNTDOWN        155   // "残経過日時"
#define IDD_OPT_COMMON           156   // "初期値"
#define IDD_OPT_COMMON2          157   // "設定"
#define IDD_OPT_SORT             158   // "整列"
#define IDC_OPT_HOTKEY_ALT       1013  // the modifier checks 1013..1016: Alt, Ctrl, Shift, Win
#define IDC_OPT_HOTKEY_CTRL      1014
#define IDC_OPT_HOTKEY_SHIFT     1015
#define IDC_OPT_HOTKEY_WIN       1016
#define IDC_OPT_HOTKEY_KEY       1017
#define IDC_OPT_HOTKEY_ACTION    1018
#define IDC_OPT_REST             1032
#define IDC_OPT_TODAY            1033
#define IDC_OPT_PASS             1034
#define IDC_OPT_REST_HOUR        1035
#define IDC_OPT_PASS_HOUR        1036
#define IDC_OPT_REST_MINUTE      1037
#define IDC_OPT_PASS_MINUTE      1038
#define IDC_OPT_REST_DATE        1039
#define IDC_OPT_PASS_DATE        1040
#define IDC_OPT_NOW              1041
#define IDC_OPT_SORT_GAP         1042
#define IDC_OPT_SORT_GAP_SPIN    1043
#define IDC_OPT_GRID_SPIN        1044
#define IDC_OPT_RECALL_SPIN      1045
#define IDC_OPT_SORT_NEW         1046
#define IDC_OPT_SORT_DEL         1047
#define IDC_OPT_SORT_MOD         1048
#define IDC_OPT_RESERVE_TIME     1049
#define IDC_OPT_WAVE_FILE0       1050  // 1050..1052: "WaveFile0".."WaveFile2"
#define IDC_OPT_WAVE_FILE1       1051
#define IDC_OPT_WAVE_FILE2       1052
#define IDC_OPT_IME              1053
#define IDC_OPT_DEL_CONFIRM      1054
#define IDC_OPT_NEW_HAND         1055
#define IDC_OPT_GRID_SIZE        1056
#define IDC_OPT_RECALL_TIME      1057
#define IDC_OPT_NEW_X            1058
#define IDC_OPT_NEW_Y            1059
#define IDC_OPT_WAVE_TEST0       1060  // 1060..1062: "ﾃｽﾄ" of each wave file
#define IDC_OPT_WAVE_TEST1       1061
#define IDC_OPT_WAVE_TEST2       1062
#define IDC_OPT_WAVE_BROWSE0     1063  // 1063..1065: "参照" of each wave file
#define IDC_OPT_WAVE_BROWSE1     1064
#define IDC_OPT_WAVE_BROWSE2     1065
#define IDC_OPT_TIME_SIGNAL      1066
#define IDC_OPT_STAMP            1072
#define IDC_OPT_CALENDAR         1073
#define IDC_OPT_STAMP_PREVIEW    1074
#define IDC_OPT_CALENDAR_PREVIEW 1075
#define IDC_OPT_OUT_PATH         1076
#define IDC_OPT_GROUP_NAME1      1077  // 1077..1079
#define IDC_OPT_GROUP_NAME2      1078
#define IDC_OPT_GROUP_NAME3      1079
#define IDC_OPT_COM_MARK         1080
#define IDC_OPT_EDIT_WND_TOP     1095
#define IDC_OPT_INSIDE_DTP       1096
#define IDC_OPT_OUT_PATH_BROWSE  1101
#define IDC_OPT_SORT_AUTO        1103
#define IDC_OPT_SORT_EQUAL       1104  // radio group: 1104 equal gaps, 1105 on the grid
#define IDC_OPT_SORT_ON_GRID     1105

// The style-modify dialog.
#define IDD_STYLE_MODIFY     144
#define IDC_STYLE_LIST       1067
#define IDC_STYLE_DELETE     1068
#define IDC_STYLE_UP         1069
#define IDC_STYLE_DOWN       1070
#define IDC_STYLE_FONT       1071
#define IDC_STYLE_PROPERTIES 1086

// The search dialog.
#define IDD_SEARCH          160
#define IDC_SEARCH_TEXT     1130
#define IDS_SEARCH_NO_MATCH 65071  // "条件に該当するメモは存在しません"

// Program window messages.
#define TNM_TRAY_NOTIFY     0x0465  // WM_USER + 101
#define TNM_CALENDAR_CLICK  0x0466  // WM_USER + 102
#define TNM_MEMO_TO_BOTTOM  0x0467  // WM_USER + 103: a memo stuck to the desktop goes back down
#define TNM_MEMO_DROPPED    0x0468  // WM_USER + 104: a memo takes what was dropped on it
#define TNM_MEMO_FIT_CHECKS 0x0469  // WM_USER + 105: a memo fits its check marks to its text's rows

// Timers.
#define IDT_MEMO_REFRESH   1
#define IDT_TIME_SIGNAL    2
#define IDT_DATA_FOLLOW    3  // the main window's look at the data files
#define IDT_VOICE_PROGRESS 1  // the voice dialog's progress

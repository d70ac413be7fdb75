// The area tool: image area at the left where a rectangle is dragged, the hatch panel, "Click
// Data" and the mark style in the middle column, data table on the right. The state panel Panel1
// with the mode and hatch radio buttons is hidden.
object Form9: TForm9
  Left = 0
  Top = 0
  Caption = 'Areas'
  ClientHeight = 709
  ClientWidth = 1362
  Color = clWhite
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Color = clBlack
  Position = poDesigned
  WindowState = wsMaximized
  Menu = MainMenu1
  KeyPreview = True
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 1362
    Height = 46
    Stretch = True
  end
  object Label15: TLabel
    Left = 9
    Top = 7
    Width = 120
    Height = 33
    Caption = 'Morvane'
    Font.Height = -27
    Font.Name = 'Tahoma'
    Font.Color = clWhite
    Font.Style = [fsBold]
    Transparent = True
  end
  object Label14: TLabel
    Left = 8
    Top = 6
    Width = 120
    Height = 33
    Caption = 'Morvane'
    Font.Height = -27
    Font.Name = 'Tahoma'
    Font.Color = clBlue
    Font.Style = [fsBold]
    Transparent = True
  end
  object LabelCabecera: TLabel
    Left = 160
    Top = 12
    Width = 160
    Height = 24
    Caption = 'Area            '
    Font.Height = -19
    Font.Name = 'Tahoma'
    Font.Color = clNavy
    Font.Style = [fsBold]
    Transparent = True
  end
  object Image6: TImage
    Left = -2
    Top = 142
    Width = 878
    Height = 552
    Stretch = True
  end
  object Image2: TImage
    Left = 16
    Top = 149
    Width = 853
    Height = 530
    Cursor = crCross
    Stretch = True
    Transparent = True
  end
  object ImageCirculos: TImage
    Left = 16
    Top = 149
    Width = 853
    Height = 530
  end
  object Image25: TImage
    Left = 16
    Top = 149
    Width = 853
    Height = 530
    Visible = False
  end
  object Image8: TImage
    Left = 1318
    Top = 682
    Width = 40
    Height = 24
    Stretch = True
  end
  object Panel10: TPanel
    Left = 0
    Top = 47
    Width = 137
    Height = 48
    BevelOuter = bvNone
    Color = clWhite
    object BtnAbrir: TButton
      Left = 8
      Top = 8
      Width = 121
      Height = 32
      Caption = 'Open image'
    end
  end
  object PanelTransform: TPanel
    Left = 2
    Top = 105
    Width = 135
    Height = 34
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    object OpenTransformForm: TButton
      Left = 6
      Top = 3
      Width = 121
      Height = 28
      Caption = 'Transform image'
    end
  end
  object Panel11: TPanel
    Left = 739
    Top = 47
    Width = 264
    Height = 48
    BevelOuter = bvNone
    Color = clWhite
    object ImagePemdal: TImage
      Left = 4
      Top = 2
      Width = 126
      Height = 44
      Stretch = True
      Proportional = True
    end
    object ImageOrvel: TImage
      Left = 134
      Top = 2
      Width = 126
      Height = 44
      Stretch = True
      Proportional = True
    end
  end
  object PanelCalibration: TPanel
    Left = 141
    Top = 97
    Width = 731
    Height = 46
    BevelOuter = bvNone
    Color = clWhite
    object Label1: TLabel
      Left = 8
      Top = 16
      Width = 90
      Height = 14
      Caption = 'Area            '
    end
    object EditAREA: TEdit
      Left = 100
      Top = 12
      Width = 140
      Height = 21
    end
    object LabelUnits: TLabel
      Left = 246
      Top = 16
      Width = 4
      Height = 14
      Caption = '.'
    end
    object LabelCuadrado: TLabel
      Left = 270
      Top = 10
      Width = 4
      Height = 11
      Caption = '.'
      Font.Height = -9
      Font.Name = 'Tahoma'
    end
    object LabelImageFile: TLabel
      Left = 516
      Top = 16
      Width = 78
      Height = 14
      Caption = 'Image file     '
      Visible = False
    end
  end
  object EditImageFile: TEdit
    Left = 739
    Top = 115
    Width = 126
    Height = 21
    Visible = False
  end
  object PanelUndo: TPanel
    Left = 836
    Top = 140
    Width = 35
    Height = 33
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    object Image5: TImage
      Left = 1
      Top = 1
      Width = 33
      Height = 31
      Stretch = True
    end
  end
  object PanelLabel: TPanel
    Left = 878
    Top = 178
    Width = 135
    Height = 172
    BevelOuter = bvNone
    Color = clWhite
    object Panel9: TPanel
      Left = 0
      Top = 0
      Width = 135
      Height = 172
      BevelOuter = bvRaised
      Color = clSilver
      object Label4: TLabel
        Left = 8
        Top = 5
        Width = 40
        Height = 16
        Caption = 'Label'
        Font.Height = -13
        Font.Name = 'Tahoma'
        Font.Style = [fsBold]
      end
      object Label5: TLabel
        Left = 8
        Top = 28
        Width = 24
        Height = 14
        Caption = 'With'
      end
      object Edit3: TEdit
        Left = 8
        Top = 44
        Width = 41
        Height = 21
        Text = '3'
      end
      object UpDown3: TUpDown
        Left = 49
        Top = 44
        Width = 16
        Height = 21
        Associate = Edit3
        Min = 2
        Max = 100
        Position = 3
      end
      object Label6: TLabel
        Left = 76
        Top = 28
        Width = 28
        Height = 14
        Caption = 'Color'
      end
      object Edit2: TEdit
        Left = 76
        Top = 44
        Width = 49
        Height = 21
        Color = clRed
        Text = ''
      end
      object Label7: TLabel
        Left = 8
        Top = 74
        Width = 26
        Height = 14
        Caption = 'Type'
      end
      // The glyphs show the shape each button chooses: ellipse above, rectangle below.
      object BitBtn2: TBitBtn
        Left = 8
        Top = 90
        Width = 60
        Height = 34
        Caption = #9679
        Font.Height = -16
        Font.Color = clRed
      end
      object BitBtn1: TBitBtn
        Left = 8
        Top = 128
        Width = 60
        Height = 34
        Caption = #9632
        Font.Height = -16
        Font.Color = clRed
      end
    end
  end
  object BtnClear: TButton
    Left = 886
    Top = 360
    Width = 119
    Height = 32
    Caption = 'Clear '
  end
  // The hatch buttons: one group, the last pressed stays down; "Clear" belongs to the group too.
  object PanelLineEdition: TPanel
    Left = 878
    Top = 400
    Width = 135
    Height = 120
    BevelOuter = bvRaised
    Color = clWhite
    object ClearBrush: TSpeedButton
      Left = 8
      Top = 8
      Width = 36
      Height = 30
      GroupIndex = 1
    end
    object CrossBrush: TSpeedButton
      Left = 48
      Top = 8
      Width = 36
      Height = 30
      GroupIndex = 1
    end
    object BDiagonalBrush: TSpeedButton
      Left = 88
      Top = 8
      Width = 36
      Height = 30
      GroupIndex = 1
    end
    object VerticalBrush: TSpeedButton
      Left = 8
      Top = 44
      Width = 36
      Height = 30
      GroupIndex = 1
    end
    object HorizontalBrush: TSpeedButton
      Left = 48
      Top = 44
      Width = 36
      Height = 30
      GroupIndex = 1
    end
    object ClearR: TSpeedButton
      Left = 88
      Top = 44
      Width = 40
      Height = 30
      GroupIndex = 1
      Caption = 'Clear'
    end
    object Label12: TLabel
      Left = 8
      Top = 88
      Width = 28
      Height = 14
      Caption = 'Color'
    end
    object Edit6: TEdit
      Left = 48
      Top = 84
      Width = 49
      Height = 21
      Color = clBlack
      Text = ''
    end
  end
  object PanelFix: TPanel
    Left = 878
    Top = 528
    Width = 135
    Height = 44
    BevelOuter = bvNone
    Color = clWhite
    object BtnFix: TBitBtn
      Left = 8
      Top = 4
      Width = 119
      Height = 34
      Caption = 'Click Data'
    end
  end
  object BtnCircles: TBitBtn
    Left = 886
    Top = 408
    Width = 119
    Height = 34
    Caption = 'Draw areas'
    Visible = False
  end
  object PanelArrows: TPanel
    Left = 878
    Top = 582
    Width = 135
    Height = 80
    BevelOuter = bvRaised
    Color = clWhite
    object Label13: TLabel
      Left = 8
      Top = 6
      Width = 100
      Height = 14
      Caption = 'Clipboard keys'
      Font.Style = [fsBold]
    end
    object LabelKeyQ: TLabel
      Left = 12
      Top = 44
      Width = 10
      Height = 16
      Caption = 'Q'
    end
    object LabelKeyU: TLabel
      Left = 58
      Top = 26
      Width = 10
      Height = 16
      Caption = 'U'
    end
    object LabelKeyP: TLabel
      Left = 104
      Top = 44
      Width = 10
      Height = 16
      Caption = 'P'
    end
    object LabelKeyD: TLabel
      Left = 58
      Top = 58
      Width = 10
      Height = 16
      Caption = 'D'
    end
  end
  object PanelDataCounter: TPanel
    Left = 1013
    Top = 142
    Width = 349
    Height = 535
    BevelOuter = bvNone
    Color = clWhite
    object EditFile: TEdit
      Left = 13
      Top = 6
      Width = 323
      Height = 21
      Enabled = False
      Visible = False
    end
    object BtnPrint: TButton
      Left = 13
      Top = 32
      Width = 103
      Height = 27
      Caption = 'Print'
    end
    object BtnSalvarLista: TButton
      Left = 123
      Top = 32
      Width = 103
      Height = 27
      Caption = 'Save file'
    end
    object ButtonAbrirLista: TButton
      Left = 233
      Top = 32
      Width = 103
      Height = 27
      Caption = 'Open file'
    end
    object BtnNewList: TButton
      Left = 13
      Top = 64
      Width = 103
      Height = 27
      Caption = 'New List'
    end
    object BtnExcel: TButton
      Left = 123
      Top = 64
      Width = 213
      Height = 27
      Caption = 'Export to Excel'
    end
    object Label2: TLabel
      Left = 13
      Top = 102
      Width = 24
      Height = 14
      Caption = 'Title'
    end
    object EditTitle: TEdit
      Left = 48
      Top = 98
      Width = 288
      Height = 21
    end
    object LabelCell: TLabel
      Left = 13
      Top = 124
      Width = 200
      Height = 29
      Caption = 'Data 1         '
      Font.Height = -24
      Font.Name = 'Tahoma'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object StringGrid1: TStringGrid
      Left = 13
      Top = 158
      Width = 323
      Height = 289
      ColCount = 3
      RowCount = 2
      FixedRows = 1
      FixedCols = 0
      FixedColor = clSkyBlue
      DefaultColWidth = 64
      DefaultRowHeight = 24
      Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goEditing]
      PopupMenu = PopupMenu1
    end
    object Label20: TLabel
      Left = 13
      Top = 460
      Width = 7
      Height = 14
      Caption = 'n'
    end
    object EditN: TEdit
      Left = 28
      Top = 456
      Width = 64
      Height = 21
      Text = '0'
    end
    object Label23: TLabel
      Left = 104
      Top = 460
      Width = 70
      Height = 14
      Caption = 'Mean '#177' S.D.'
    end
    object EditMean: TEdit
      Left = 180
      Top = 456
      Width = 156
      Height = 21
      Text = '0'
    end
    object Panel4: TPanel
      Left = 13
      Top = 486
      Width = 323
      Height = 40
      Caption = 'CopyCells'
      Visible = False
      object Edit1: TEdit
        Left = 8
        Top = 10
        Width = 140
        Height = 21
      end
      object Edit4: TEdit
        Left = 175
        Top = 10
        Width = 140
        Height = 21
      end
    end
  end
  object PanelClose: TPanel
    Left = 1190
    Top = 46
    Width = 192
    Height = 48
    BevelOuter = bvNone
    Color = clWhite
    object ButtonClose: TButton
      Left = 8
      Top = 8
      Width = 150
      Height = 32
      Caption = 'Close'
    end
  end
  object Panel1: TPanel
    Left = 144
    Top = 213
    Width = 464
    Height = 440
    Visible = False
    object LabelX: TLabel
      Left = 8
      Top = 8
      Width = 6
      Height = 14
      Caption = '0'
    end
    object LabelY: TLabel
      Left = 48
      Top = 8
      Width = 6
      Height = 14
      Caption = '0'
    end
    object LabelCellNum: TLabel
      Left = 88
      Top = 8
      Width = 6
      Height = 14
      Caption = '1'
    end
    object ListBox1: TListBox
      Left = 8
      Top = 28
      Width = 140
      Height = 200
      Visible = False
      Items.Strings = (
        'AREA')
    end
    object ListBox2: TListBox
      Left = 156
      Top = 28
      Width = 70
      Height = 200
      Visible = False
    end
    object ListBox3: TListBox
      Left = 232
      Top = 28
      Width = 70
      Height = 200
      Visible = False
    end
    // Its own parent keeps the two shape buttons one group, apart from RBsaved.
    object PanelShape: TPanel
      Left = 310
      Top = 28
      Width = 146
      Height = 56
      BevelOuter = bvNone
      object RBRectangle: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'RBRectangle'
        Checked = True
      end
      object RBEllipse: TRadioButton
        Left = 4
        Top = 28
        Width = 130
        Height = 17
        Caption = 'RBEllipse'
      end
    end
    object RBsaved: TRadioButton
      Left = 314
      Top = 92
      Width = 130
      Height = 17
      Caption = 'Saved'
      Checked = True
    end
    object BtnAbrirData: TButton
      Left = 8
      Top = 236
      Width = 140
      Height = 25
      Caption = 'BtnAbrirData'
    end
    object BtnMean: TButton
      Left = 156
      Top = 236
      Width = 146
      Height = 25
      Caption = 'Mean '#177' S.D.'
    end
    object BtnCellSize: TButton
      Left = 310
      Top = 236
      Width = 146
      Height = 25
      Caption = 'BtnCellSize'
      Visible = False
    end
    object BtnBorrarData: TButton
      Left = 8
      Top = 266
      Width = 140
      Height = 25
      Caption = 'BtnBorrarData'
    end
    object BtnDeleteList: TButton
      Left = 156
      Top = 266
      Width = 146
      Height = 25
      Caption = 'BtnDeleteList'
    end
    object BtnDataUP: TButton
      Left = 310
      Top = 266
      Width = 146
      Height = 25
      Caption = 'DATA+1'
    end
    object BtnBorraImagenCirculos: TButton
      Left = 8
      Top = 296
      Width = 140
      Height = 25
      Caption = 'BtnBorraImagenCirculos'
    end
    object BorrarYRepintar: TButton
      Left = 156
      Top = 440
      Width = 140
      Height = 25
      Caption = 'BorrarYRepintar'
    end
    object Calibration: TButton
      Left = 8
      Top = 440
      Width = 140
      Height = 25
      Caption = 'Calibration'
    end
    object BtnClearEdits: TButton
      Left = 304
      Top = 440
      Width = 140
      Height = 25
      Caption = 'BtnClearEdits'
    end
    object AddToList: TButton
      Left = 304
      Top = 410
      Width = 140
      Height = 25
      Caption = 'AddToList'
    end
    object Edit11: TEdit
      Left = 8
      Top = 380
      Width = 50
      Height = 21
    end
    object Edit12: TEdit
      Left = 62
      Top = 380
      Width = 50
      Height = 21
    end
    object Edit13: TEdit
      Left = 116
      Top = 380
      Width = 50
      Height = 21
    end
    object Edit14: TEdit
      Left = 170
      Top = 380
      Width = 50
      Height = 21
    end
    object EditHipotenusa: TEdit
      Left = 224
      Top = 380
      Width = 50
      Height = 21
      Text = '0'
    end
    object EditRealLong: TEdit
      Left = 278
      Top = 380
      Width = 50
      Height = 21
    end
    // Each group of radio buttons has a parent of its own.
    object PanelMode: TPanel
      Left = 8
      Top = 300
      Width = 140
      Height = 70
      object RBCuadrados: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'RBCuadrados'
      end
      object RBCounter: TRadioButton
        Left = 4
        Top = 24
        Width = 130
        Height = 17
        Caption = 'RBCounter'
      end
    end
    object PanelIn: TPanel
      Left = 8
      Top = 270
      Width = 140
      Height = 26
      object RBIn: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'RBIn'
      end
    end
    object PanelDrawHatch: TPanel
      Left = 156
      Top = 270
      Width = 140
      Height = 130
      object RBDrawClear: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'RBDrawClear'
      end
      object RBDrawCross: TRadioButton
        Left = 4
        Top = 24
        Width = 130
        Height = 17
        Caption = 'RBDrawCross'
      end
      object RBDrawDiagonal: TRadioButton
        Left = 4
        Top = 44
        Width = 130
        Height = 17
        Caption = 'RBDrawDiagonal'
      end
      object RBDrawHorizontal: TRadioButton
        Left = 4
        Top = 64
        Width = 130
        Height = 17
        Caption = 'RBDrawHorizontal'
      end
      object RBDrawVertical: TRadioButton
        Left = 4
        Top = 84
        Width = 130
        Height = 17
        Caption = 'RBDrawVertical'
      end
      object RBFin: TRadioButton
        Left = 4
        Top = 104
        Width = 130
        Height = 17
        Caption = 'RBFin'
      end
    end
    object PanelRememberedHatch: TPanel
      Left = 304
      Top = 270
      Width = 140
      Height = 110
      object RB1: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'RB1'
      end
      object RB2: TRadioButton
        Left = 4
        Top = 24
        Width = 130
        Height = 17
        Caption = 'RB2'
      end
      object RB3: TRadioButton
        Left = 4
        Top = 44
        Width = 130
        Height = 17
        Caption = 'RB3'
      end
      object RB4: TRadioButton
        Left = 4
        Top = 64
        Width = 130
        Height = 17
        Caption = 'RB4'
      end
      object RB5: TRadioButton
        Left = 4
        Top = 84
        Width = 130
        Height = 17
        Caption = 'RB5'
      end
    end
    object BtnEscalado: TButton
      Left = 8
      Top = 326
      Width = 140
      Height = 25
      Caption = 'BtnEscalado'
    end
    object BtnPantalla: TButton
      Left = 156
      Top = 326
      Width = 146
      Height = 25
      Caption = 'BtnPantalla'
    end
    object RPrint: TRichEdit
      Left = 8
      Top = 358
      Width = 448
      Height = 74
      Font.Height = -11
      Font.Name = 'Tahoma'
      Visible = False
    end
  end
  object MainMenu1: TMainMenu
    object Help1: TMenuItem
      Caption = 'Help'
      object HelpImages1: TMenuItem
        Caption = 'This application uses Tiff, Tif, Bmp, Jpg and JPEG images'
      end
      object HelpBmp1: TMenuItem
        Caption = 'In case of bmp images, functions for image transformation are available'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object HelpArea1: TMenuItem
        Caption = 'AREA'
      end
      object HelpStep1: TMenuItem
        Caption = '1-Click the Open image to load a picture'
      end
      object HelpStep2: TMenuItem
        Caption = '2-Select one type of rectangle to draw one area on the picture'
      end
      object HelpStep3: TMenuItem
        Caption = '3-Press the Click Data button to enter in the cuantification mode'
      end
      object HelpStep4: TMenuItem
        Caption = '4-Select a contrasted color, syze and type of label'
      end
      object HelpStep5: TMenuItem
        Caption = '5-Click on the image. The values of Data increase'
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object HelpSave1: TMenuItem
        Caption = 'SAVE'
      end
      object HelpFiles1: TMenuItem
        Caption = 'Files made with Morvane have a *.mvq extension'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object CopyCell1: TMenuItem
      Caption = 'Copy Cell'
      ShortCut = 'Ctrl+C'
    end
    object PasteCell1: TMenuItem
      Caption = 'Paste Cell'
      ShortCut = 'Ctrl+V'
    end
    object DeleteCell1: TMenuItem
      Caption = 'Delete Cell'
      ShortCut = 'Ctrl+X'
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object CopyRow1: TMenuItem
      Caption = 'Copy Row'
    end
    object PasteRow1: TMenuItem
      Caption = 'Paste Row'
    end
    object DeleteRow1: TMenuItem
      Caption = 'Delete the last row'
    end
  end
  object OpenDialog2: TOpenDialog
    FileName = '*.*'
    Filter = 'tif|*.tif|jpg|*.jpg|jpeg|*.jpeg|bmp|*.bmp|all|*.*'
  end
  object OpenDialog1: TOpenDialog
    FileName = '*.mvq'
    Filter = 'Morvane files|*.mvq'
    Options = [ofHideReadOnly, ofEnableSizing]
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = '.mvq'
    Filter = 'Morvane|*mvq'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofEnableSizing]
  end
  object ColorDialog1: TColorDialog
    Color = clBlack
    Options = [cdFullOpen, cdAnyColor]
  end
  object ColorDialog2: TColorDialog
    Color = clRed
    Options = [cdFullOpen, cdAnyColor]
  end
  object PrintDialog1: TPrintDialog
  end
end

// The Sholl window: the image area with the circle overlay on the left, the circles' line design
// and the mode buttons above it, the mark settings and the nudge keys at its right, Data and Close
// at the right edge. The state panel Panel1 stays hidden; its controls work unseen.
object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Sholl Method'
  ClientHeight = 722
  ClientWidth = 1362
  Color = clWhite
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Color = clBlack
  KeyPreview = True
  Position = poDesigned
  WindowState = wsMaximized
  Menu = MainMenu1
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 1362
    Height = 46
    Stretch = True
  end
  object LabelMorvane: TLabel
    Left = 8
    Top = 8
    Width = 120
    Height = 33
    Caption = 'Morvane'
    Font.Height = -27
    Font.Name = 'Calibri'
    Font.Color = clBlue
    Font.Style = [fsBold]
    Transparent = True
  end
  object LabelCabecera: TLabel
    Left = 315
    Top = 8
    Width = 300
    Height = 33
    Caption = 'Sholl method                 '
    Font.Height = -27
    Font.Name = 'Calibri'
    Font.Color = clBlue
    Font.Style = [fsBold]
    Transparent = True
  end
  object Image6: TImage
    Left = 1
    Top = 137
    Width = 878
    Height = 552
    Stretch = True
  end
  object Image2: TImage
    Left = 14
    Top = 146
    Width = 853
    Height = 530
    Cursor = crCross
    Stretch = True
    Transparent = True
  end
  object ImageCirculos: TImage
    Left = 14
    Top = 146
    Width = 853
    Height = 530
    Cursor = crSizeNESW
    Transparent = True
  end
  object Image25: TImage
    Left = 14
    Top = 146
    Width = 853
    Height = 530
    Visible = False
  end
  object Panel10: TPanel
    Left = 1
    Top = 46
    Width = 138
    Height = 53
    BevelOuter = bvNone
    Color = clWhite
    object BtnAbrir: TButton
      Left = 8
      Top = 9
      Width = 122
      Height = 36
      Caption = 'Open image'
    end
  end
  object PanelTransform: TPanel
    Left = 1
    Top = 98
    Width = 138
    Height = 46
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    object OpenTransformForm: TButton
      Left = 8
      Top = 8
      Width = 122
      Height = 30
      Caption = 'Transform image'
    end
  end
  object PanelPrincipal: TPanel
    Left = 143
    Top = 46
    Width = 570
    Height = 52
    BevelOuter = bvNone
    Color = clWhite
    object ImageMoveCirculo: TImage
      Left = 259
      Top = 2
      Width = 54
      Height = 48
      Hint = 'Drag the circles onto the cell'
      ShowHint = True
      Stretch = True
      Proportional = True
      Center = True
      Transparent = True
    end
    object BtnCircles: TBitBtn
      Left = 136
      Top = 1
      Width = 305
      Height = 45
      Caption = 'End data set and move circles'
      Font.Height = -15
      Visible = False
    end
  end
  object PanelLineEdition: TPanel
    Left = 143
    Top = 97
    Width = 571
    Height = 42
    BevelOuter = bvNone
    Color = clWhite
    object LabelLineDesign: TLabel
      Left = 8
      Top = 12
      Width = 110
      Height = 16
      Caption = 'Line design      '
      Font.Height = -13
      Font.Name = 'Tahoma'
      Font.Color = clNavy
      Font.Style = [fsBold]
    end
    object LabelNumber: TLabel
      Left = 128
      Top = 13
      Width = 45
      Height = 14
      Caption = 'Number'
    end
    object CircleNum: TEdit
      Left = 176
      Top = 10
      Width = 34
      Height = 21
      Text = '7'
    end
    object UpDown2: TUpDown
      Left = 210
      Top = 10
      Width = 16
      Height = 21
      Associate = CircleNum
      Min = 1
      Max = 7
      Position = 7
    end
    object LabelWidth: TLabel
      Left = 250
      Top = 13
      Width = 35
      Height = 14
      Caption = 'Width'
    end
    object PenSize: TEdit
      Left = 290
      Top = 10
      Width = 34
      Height = 21
      ReadOnly = True
      Text = '1'
    end
    object UpDown1: TUpDown
      Left = 324
      Top = 10
      Width = 16
      Height = 21
      Associate = PenSize
      ArrowKeys = False
      Min = 1
      Max = 10
      Position = 1
    end
    object LabelColor: TLabel
      Left = 364
      Top = 13
      Width = 30
      Height = 14
      Caption = 'Color'
    end
    object Edit6: TEdit
      Left = 400
      Top = 10
      Width = 49
      Height = 21
      Cursor = crHandPoint
      Color = clBlack
      Text = ''
    end
  end
  object PanelFix: TPanel
    Left = 725
    Top = 46
    Width = 153
    Height = 52
    BevelOuter = bvNone
    Color = clWhite
    object BtnFix: TBitBtn
      Left = 4
      Top = 4
      Width = 145
      Height = 44
      Caption = 'Fix and Data'
      Font.Height = -15
    end
  end
  object LabelImageFile: TLabel
    Left = 751
    Top = 95
    Width = 80
    Height = 23
    Caption = 'Image file'
    Font.Height = -19
    Font.Name = 'Calibri'
    Font.Color = clBlue
    Visible = False
  end
  object EditImageFile: TEdit
    Left = 722
    Top = 117
    Width = 141
    Height = 21
    Visible = False
  end
  object LabelCell: TLabel
    Left = 910
    Top = 112
    Width = 260
    Height = 42
    Caption = 'Data 1                    '
    Font.Height = -35
    Font.Name = 'Tahoma'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object PanelUndo: TPanel
    Left = 868
    Top = 118
    Width = 35
    Height = 33
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    object ImageUnDo: TImage
      Left = 1
      Top = 1
      Width = 33
      Height = 31
      Hint = 'Undo the last click'
      ShowHint = True
      Stretch = True
    end
  end
  object PanelLabel: TPanel
    Left = 877
    Top = 181
    Width = 101
    Height = 405
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    object Panel9: TPanel
      Left = 0
      Top = 0
      Width = 101
      Height = 236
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
        Left = 8
        Top = 72
        Width = 28
        Height = 14
        Caption = 'Color'
      end
      object Edit2: TEdit
        Left = 8
        Top = 88
        Width = 57
        Height = 21
        Cursor = crHandPoint
        Color = clRed
        Text = ''
      end
      object Label7: TLabel
        Left = 8
        Top = 116
        Width = 26
        Height = 14
        Caption = 'Type'
      end
      // The glyphs show the shape each button chooses: ellipse above, rectangle below.
      object BitBtn2: TBitBtn
        Left = 8
        Top = 134
        Width = 60
        Height = 42
        Caption = #9679
        Font.Height = -16
        Font.Color = clRed
      end
      object BitBtn1: TBitBtn
        Left = 8
        Top = 182
        Width = 60
        Height = 42
        Caption = #9632
        Font.Height = -16
        Font.Color = clRed
      end
    end
    object BtnClear: TButton
      Left = 0
      Top = 250
      Width = 101
      Height = 36
      Caption = 'Clear '
    end
  end
  object PanelArrows: TPanel
    Left = 881
    Top = 569
    Width = 110
    Height = 113
    BevelOuter = bvNone
    Color = clWhite
    object LabelArrows: TLabel
      Left = 14
      Top = 2
      Width = 84
      Height = 14
      Caption = 'Clipboard keys'
      Font.Style = [fsBold]
    end
    object ImageArrows: TImage
      Left = 10
      Top = 20
      Width = 90
      Height = 90
      Stretch = True
      Proportional = True
      Center = True
    end
  end
  object BtnData: TButton
    Left = 1182
    Top = 557
    Width = 184
    Height = 127
    Caption = 'Data'
    Font.Height = -21
    Font.Name = 'Tahoma'
  end
  object PanelQDR: TPanel
    Left = 990
    Top = 172
    Width = 176
    Height = 56
    BevelOuter = bvNone
    Color = clWhite
    object Image22: TImage
      Left = 0
      Top = 0
      Width = 176
      Height = 56
      Stretch = True
      Proportional = True
    end
  end
  object PanelOrvel: TPanel
    Left = 990
    Top = 236
    Width = 176
    Height = 56
    BevelOuter = bvNone
    Color = clWhite
    object ImageOrvel: TImage
      Left = 4
      Top = 4
      Width = 168
      Height = 48
      Stretch = True
      Proportional = True
    end
  end
  object PanelClose: TPanel
    Left = 1191
    Top = 48
    Width = 182
    Height = 63
    BevelOuter = bvNone
    Color = clWhite
    object ButtonClose: TButton
      Left = 8
      Top = 10
      Width = 150
      Height = 40
      Caption = 'Close'
    end
  end
  object PanelAbajo: TPanel
    Left = 0
    Top = 689
    Width = 1362
    Height = 33
    BevelOuter = bvNone
    Color = clWhite
  end
  object Panel1: TPanel
    Left = 144
    Top = 213
    Width = 560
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
    // Its own parent keeps the two mode buttons one group.
    object PanelMode: TPanel
      Left = 8
      Top = 28
      Width = 146
      Height = 56
      BevelOuter = bvNone
      object RBSholl: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'Sholl'
      end
      object RBCounter: TRadioButton
        Left = 4
        Top = 28
        Width = 130
        Height = 17
        Caption = 'Counter'
      end
    end
    object PanelDataActive: TPanel
      Left = 160
      Top = 28
      Width = 146
      Height = 28
      BevelOuter = bvNone
      object RBF4A: TRadioButton
        Left = 4
        Top = 4
        Width = 130
        Height = 17
        Caption = 'FormDATAActive'
      end
    end
    object PanelShape: TPanel
      Left = 312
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
      end
      object RBEllipse: TRadioButton
        Left = 4
        Top = 28
        Width = 130
        Height = 17
        Caption = 'RBEllipse'
      end
    end
    object Edit11: TEdit
      Left = 8
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit12: TEdit
      Left = 52
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit13: TEdit
      Left = 96
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit14: TEdit
      Left = 140
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit15: TEdit
      Left = 184
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit16: TEdit
      Left = 228
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object Edit17: TEdit
      Left = 272
      Top = 92
      Width = 40
      Height = 21
      Text = '0'
    end
    object ListBox1: TListBox
      Visible = False
      Left = 8
      Top = 120
      Width = 140
      Height = 120
    end
    object ListBox2: TListBox
      Visible = False
      Left = 156
      Top = 120
      Width = 70
      Height = 120
    end
    object ListBox3: TListBox
      Visible = False
      Left = 232
      Top = 120
      Width = 70
      Height = 120
    end
    object BtnBorraImagenCirculos: TButton
      Left = 8
      Top = 250
      Width = 170
      Height = 25
      Caption = 'BtnBorraImagenCirculos'
    end
    object BtnRestaurarCirculos: TButton
      Left = 184
      Top = 250
      Width = 170
      Height = 25
      Caption = 'BtnRestaurarCirculos'
    end
    object BtnCalibration: TButton
      Left = 360
      Top = 250
      Width = 170
      Height = 25
      Caption = 'BtnCalibration'
    end
    object BtnDataUP: TButton
      Left = 8
      Top = 280
      Width = 170
      Height = 25
      Caption = 'DATA+1'
    end
    object BorrarListas: TButton
      Left = 184
      Top = 280
      Width = 170
      Height = 25
      Caption = 'BorrarListas'
    end
    object BtnEscalado: TButton
      Left = 8
      Top = 310
      Width = 170
      Height = 25
      Caption = 'BtnEscalado'
    end
    object BtnPantalla: TButton
      Left = 184
      Top = 310
      Width = 170
      Height = 25
      Caption = 'BtnPantalla'
    end
  end
  object MainMenu1: TMainMenu
    object Help1: TMenuItem
      Caption = 'Help'
      object HelpImages1: TMenuItem
        Caption = 'This application uses Tiff, Tif, Bmp, Jpg and JPEG images'
      end
      object HelpBmp1: TMenuItem
        Caption = 'Loading one bmp, functions of image transformation are available'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object HelpSholl1: TMenuItem
        Caption = 'SHOLL METHOD'
      end
      object HelpStep1: TMenuItem
        Caption = '1-Click the Open button and load one image'
      end
      object HelpStep2: TMenuItem
        Caption = '2-Select a number of circles to draw in the image, the width of the line and choose a contrasted color'
      end
      object HelpStep3: TMenuItem
        Caption = '3-Move circles to any position in the image'
      end
      object HelpStep4: TMenuItem
        Caption = '4-Press Fix and Data for cuantification'
      end
      object HelpStep5: TMenuItem
        Caption = '5-Select the label color, type and width'
      end
      object HelpStep6: TMenuItem
        Caption = '6-For quantification and labeling, click on the image; the values in the DATA form increase'
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object HelpData1: TMenuItem
        Caption = 'DATA'
      end
      object HelpData2: TMenuItem
        Caption = 'Enter the Data button to open values'
      end
    end
    object Sholl1: TMenuItem
      Caption = 'Sholl'
      object ShollReference1: TMenuItem
        Caption = 'Dendritic organization in the neurons of the visual and motor cortices of the cat'
      end
      object ShollReference2: TMenuItem
        Caption = 'Journal of Anatomy, Vol. 87, Part 4, 387-406 (1953)'
      end
    end
  end
  object OpenDialog2: TOpenDialog
    FileName = '*.*'
    Filter = 'tif|*.tif|jpg|*.jpg|jpeg|*.jpeg|bmp|*.bmp|all|*.*'
  end
  object ColorDialog1: TColorDialog
    Color = clBlack
    Options = [cdFullOpen, cdAnyColor]
  end
  object ColorDialog2: TColorDialog
    Color = clRed
    Options = [cdFullOpen, cdAnyColor]
  end
end

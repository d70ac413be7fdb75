object Form5: TForm5
  Left = 0
  Top = 0
  Caption = 'Calibration'
  ClientHeight = 742
  ClientWidth = 1066
  Color = clWhite
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poDesigned
  WindowState = wsMaximized
  object Label14: TLabel
    Left = 12
    Top = 4
    Width = 310
    Height = 39
    Caption = 'Welcome to Morvane'
    Font.Color = clBlue
    Font.Height = -32
    Font.Name = 'Calibri'
    Font.Style = []
  end
  object Memo1: TMemo
    Left = 12
    Top = 46
    Width = 853
    Height = 114
    BorderStyle = bsNone
    Color = clWhite
    Enabled = False
    Font.Color = clBlue
    Font.Height = -12
    Font.Name = 'Tahoma'
    Font.Style = []
    Lines.Strings = (
      'CALIBRATE'
      'Open one microscopic image with a calibration grid. Select a contrasted color'
      'Click on the image to establish the origin point and keep the mouse press'
      'Move at the end point and release the mouse'
      'Indicate the size of the line and unit in the edition boxes'
      'Press OK to Start a calibrated program. Click Skip to avoid this form.'
      ''
      ''
      '')
  end
  object Image3: TImage
    Left = 12
    Top = 164
    Width = 853
    Height = 530
    Stretch = True
  end
  object Image2: TImage
    Left = 12
    Top = 164
    Width = 853
    Height = 530
    Cursor = crCross
    Transparent = True
  end
  object LabelOri: TLabel
    Left = 22
    Top = 164
    Width = 26
    Height = 23
    Caption = 'Ori'
    Font.Color = clBlack
    Font.Height = -19
    Font.Name = 'Tahoma'
    Font.Style = []
    Visible = False
  end
  object LabelEnd: TLabel
    Left = 2
    Top = 164
    Width = 30
    Height = 23
    Caption = 'End'
    Font.Color = clBlack
    Font.Height = -19
    Font.Name = 'Tahoma'
    Font.Style = []
    Visible = False
  end
  object BtnAbrir: TButton
    Left = 884
    Top = 164
    Width = 160
    Height = 33
    Caption = 'Open image'
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    TabOrder = 0
  end
  object Label3: TLabel
    Left = 884
    Top = 214
    Width = 52
    Height = 16
    Caption = 'Line color'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object Edit6: TEdit
    Left = 884
    Top = 232
    Width = 160
    Height = 24
    Color = clBlack
    Cursor = crHandPoint
    Text = ''
    TabOrder = 1
  end
  object Label1: TLabel
    Left = 884
    Top = 272
    Width = 110
    Height = 16
    Caption = 'Real size of line'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object Edit1: TEdit
    Left = 884
    Top = 290
    Width = 160
    Height = 24
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
    Text = ''
    TabOrder = 2
  end
  object Label2: TLabel
    Left = 884
    Top = 330
    Width = 34
    Height = 16
    Caption = 'Units'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object ComboBox1: TComboBox
    Left = 884
    Top = 348
    Width = 160
    Height = 24
    Style = csDropDown
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
    Text = #956'm'
    Items.Strings = (
      #956'm'
      'nm'
      #197
      ''
      'mm'
      'm')
    TabOrder = 3
  end
  object BitBtn2: TBitBtn
    Left = 884
    Top = 412
    Width = 160
    Height = 40
    Caption = 'Clear'
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    TabOrder = 4
  end
  object BitBtn1: TBitBtn
    Left = 884
    Top = 464
    Width = 160
    Height = 40
    Caption = 'OK'
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    TabOrder = 5
  end
  object Button1: TButton
    Left = 884
    Top = 516
    Width = 160
    Height = 33
    Caption = 'Skip'
    Font.Height = -13
    Font.Name = 'Tahoma'
    Font.Style = []
    TabOrder = 6
  end
  object RadioButton1: TRadioButton
    Left = 884
    Top = 600
    Width = 70
    Height = 17
    Caption = 'Origin'
    Checked = False
    Visible = False
    TabOrder = 7
  end
  object Panel1: TPanel
    Left = 960
    Top = 596
    Width = 84
    Height = 25
    BevelOuter = bvNone
    Color = clWhite
    Visible = False
    TabOrder = 8
    object RadioButton2: TRadioButton
      Left = 4
      Top = 4
      Width = 70
      Height = 17
      Caption = 'End'
      Checked = False
      Visible = False
      TabOrder = 0
    end
  end
  object Edit11: TEdit
    Left = 884
    Top = 624
    Width = 40
    Height = 21
    Text = ''
    Visible = False
    TabOrder = 9
  end
  object Edit12: TEdit
    Left = 924
    Top = 624
    Width = 40
    Height = 21
    Text = ''
    Visible = False
    TabOrder = 10
  end
  object Edit13: TEdit
    Left = 964
    Top = 624
    Width = 40
    Height = 21
    Text = ''
    Visible = False
    TabOrder = 11
  end
  object Edit14: TEdit
    Left = 1004
    Top = 624
    Width = 40
    Height = 21
    Text = ''
    Visible = False
    TabOrder = 12
  end
  object EditHipotenuse: TEdit
    Left = 884
    Top = 648
    Width = 80
    Height = 21
    Text = '0'
    Visible = False
    TabOrder = 13
  end
  object LabelX: TLabel
    Left = 972
    Top = 652
    Width = 30
    Height = 13
    Caption = ''
    Visible = False
  end
  object LabelY: TLabel
    Left = 1008
    Top = 652
    Width = 30
    Height = 13
    Caption = ''
    Visible = False
  end
  object BtnBorrarImage: TButton
    Left = 884
    Top = 672
    Width = 75
    Height = 22
    Caption = ''
    Visible = False
    TabOrder = 14
  end
  object BtnEscalado: TButton
    Left = 968
    Top = 672
    Width = 75
    Height = 22
    Caption = ''
    Visible = False
    TabOrder = 15
  end
  object OpenDialog2: TOpenDialog
    FileName = '*.*'
    Filter = 'tif|*.tif|jpg|*.jpg|jpeg|*.jpeg|bmp|*.bmp|all|*.*'
  end
  object ColorDialog1: TColorDialog
    Color = clBlack
  end
end

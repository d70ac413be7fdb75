object Form6: TForm6
  Left = 0
  Top = 0
  Caption = 'Welcome to Morvane'
  ClientHeight = 658
  ClientWidth = 1036
  Color = clWhite
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Menu = MainMenu1
  Position = poScreenCenter
  object Label14: TLabel
    Left = 0
    Top = 40
    Width = 1036
    Height = 59
    Alignment = taCenter
    AutoSize = False
    Caption = 'Welcome to Morvane'
    Font.Color = clBlue
    Font.Height = -48
    Font.Name = 'Calibri'
  end
  object Label1: TLabel
    Left = 0
    Top = 118
    Width = 1036
    Height = 40
    Alignment = taCenter
    AutoSize = False
    Caption = 'A bioinformatic application for a morphometric analysis of cells'
    Font.Color = clBlue
    Font.Height = -32
    Font.Name = 'Calibri'
  end
  object LabelChoose: TLabel
    Left = 92
    Top = 268
    Width = 300
    Height = 22
    Caption = 'Choose a measuring tool:'
    Font.Color = clNavy
    Font.Height = -16
    Font.Name = 'Tahoma'
  end
  object ImagePemdal: TImage
    Left = 92
    Top = 520
    Width = 200
    Height = 90
    Center = True
    Proportional = True
    Stretch = True
  end
  object ImageOrvel: TImage
    Left = 764
    Top = 520
    Width = 200
    Height = 90
    Center = True
    Proportional = True
    Stretch = True
  end
  object BitBtn1: TBitBtn
    Left = 92
    Top = 304
    Width = 214
    Height = 89
    Caption = ' Sholl Method'
    Font.Height = -19
    Font.Name = 'Tahoma'
  end
  object BitBtn4: TBitBtn
    Left = 311
    Top = 304
    Width = 214
    Height = 89
    Caption = 'Simple Counter'
    Font.Height = -19
    Font.Name = 'Tahoma'
  end
  object BitBtn5: TBitBtn
    Left = 530
    Top = 304
    Width = 214
    Height = 89
    Caption = '  Grid'
    Font.Height = -19
    Font.Name = 'Tahoma'
  end
  object BitBtn6: TBitBtn
    Left = 750
    Top = 304
    Width = 214
    Height = 89
    Caption = '  Area'
    Font.Height = -19
    Font.Name = 'Tahoma'
  end
  object Panel1: TPanel
    Left = 90
    Top = 303
    Width = 874
    Height = 94
    BevelOuter = bvNone
    Color = clWhite
  end
  object BitBtn3: TBitBtn
    Left = 421
    Top = 430
    Width = 194
    Height = 50
    Caption = 'Calibration'
    Font.Height = -19
    Font.Name = 'Tahoma'
  end
  object ButtonClose: TButton
    Left = 930
    Top = 8
    Width = 96
    Height = 34
    Caption = 'Close'
    Font.Height = -16
    Font.Name = 'Tahoma'
  end
  object BtnMessage: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'BtnMessage'
    Visible = False
  end
  object Registro: TButton
    Left = 88
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Registro'
    Visible = False
  end
  object BtnEscalado: TButton
    Left = 168
    Top = 8
    Width = 75
    Height = 25
    Caption = 'BtnEscalado'
    Visible = False
  end
  object ListBox1: TListBox
    Left = 8
    Top = 600
    Width = 60
    Height = 40
    Visible = False
  end
  object Edit1: TEdit
    Left = 248
    Top = 8
    Width = 60
    Height = 21
    Visible = False
  end
  object RBSholl: TRadioButton
    Left = 320
    Top = 8
    Width = 20
    Height = 17
    Visible = False
  end
  object RBCounter: TRadioButton
    Left = 344
    Top = 8
    Width = 20
    Height = 17
    Visible = False
  end
  object RBGrid: TRadioButton
    Left = 368
    Top = 8
    Width = 20
    Height = 17
    Visible = False
  end
  object RBArea: TRadioButton
    Left = 392
    Top = 8
    Width = 20
    Height = 17
    Visible = False
  end
  object EditHipotenuse: TEdit
    Left = 420
    Top = 8
    Width = 60
    Height = 21
    Text = '0'
    Visible = False
  end
  object Timer1: TTimer
    Interval = 10
  end
  object MainMenu1: TMainMenu
    object Authors1: TMenuItem
      Caption = 'Authors'
      object FirstAuthor1: TMenuItem
        Caption = 'First author'
      end
      object SecondAuthor1: TMenuItem
        Caption = 'Second author'
      end
    end
  end
end
